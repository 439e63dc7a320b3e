/*
 * Turns a sound id into a platform effect by way of its table row, and keeps one record per id for
 * delays, limited durations and pauses. A play checks the row's blockers, loads the files on first
 * use, picks one and starts it, either at once or from `tick` when the delay has run out. Records
 * outlive their sounds, because stopping, pausing and asking all reach the effect through the id
 * kept there. Only `clearAllExcept` erases them.
 */
#include "game/data/sound/ZVAudioControllerT.h"

#include <algorithm>
#include <utility>

#include "engine/core/Scheduler.h"
#include "framework/platform/KVUtils.h"

namespace hollimo {
namespace {

using State = ConParam::State;

constexpr float kTickSeconds = 0.1F;

void start(ConParam& record) {
    record.effectId = KVUtils::playEffect(record.fileKey, record.loop, record.volume);
    record.state = record.remainingDuration > 0 ? State::Timed : State::Free;
}

// Leaves `effectId` alone: `stop` needs it right afterwards, and `isPlaying` asks the platform
// about it once the state is `Free`.
void finish(ConParam& record) {
    record.paused = false;
    record.state = State::Free;
}

}  // namespace

template <class Row>
ZVAudioControllerT<Row>::~ZVAudioControllerT() {
    // The scheduled function holds `this`, so it must not outlive the controller.
    if (m_ticking) Scheduler::instance().unscheduleAll(this);
}

template <class Row>
int ZVAudioControllerT<Row>::play(const std::string& id) {
    const Row* row = ConfigDataTemplate<Row>::Tem(id);
    return row ? play(id, row->Duration, row->Delay, row->Loop, row, row->Volume) : kNotPlayed;
}

template <class Row>
int ZVAudioControllerT<Row>::play(const std::string& id, float duration, float delay, bool loop, const Row* row,
                                  float volume) {
    // Also seeds the random numbers, and so comes before a file is drawn.
    startTicking();
    if (!row) row = ConfigDataTemplate<Row>::Tem(id);
    if (!row || isBlocked(*row)) return kNotPlayed;

    // Has to come before `getFreeConParam`: that call makes a missing record, and `preload` takes
    // an existing record as the sign that the files are loaded.
    preload(id, *row);
    ConParam& record = *getFreeConParam(id);
    // A record knows only its latest sound, so an earlier loop could never be stopped again.
    if (record.loop) KVUtils::stopEffect(record.effectId);

    record.fileKey = KVUtils::getEffectKeyByFileName(getSoundFilePath(id, row));
    record.remainingDuration = duration;
    record.remainingDelay = delay;
    record.loop = loop;
    record.volume = volume;
    record.paused = false;
    if (delay > 0) {
        record.state = State::Delayed;
    } else {
        start(record);
    }
    return record.effectId;
}

template <class Row>
void ZVAudioControllerT<Row>::startTicking() {
    if (std::exchange(m_ticking, true)) return;
    KVUtils::randomize();
    Scheduler::instance().schedule(this, "tick", [this](float seconds) { tick(seconds); }, {.interval = kTickSeconds});
}

template <class Row>
bool ZVAudioControllerT<Row>::isBlocked(const Row& row) const {
    if (row.Exclusive.empty()) return false;
    std::vector<std::string> blockers;
    split(row.Exclusive, ',', blockers);
    return std::ranges::any_of(blockers, [this](const std::string& id) {
        const ConParam* record = findRecord(id);
        // A timed blocker counts until its duration is over, even while paused. For the others the
        // platform decides, by the effect they started last.
        return record && (record->state == State::Timed || KVUtils::isEffectPlayingOrPaused(record->effectId));
    });
}

template <class Row>
void ZVAudioControllerT<Row>::tick(float seconds) {
    for (auto& [id, record] : m_records) {
        if (record.paused) continue;
        if (record.state == State::Delayed) {
            record.remainingDelay -= seconds;
            // In steps of 0.1 a delay of 0.25 ends on the third, at -0.05. The duration begins to
            // run on the next tick, since this pass skips the other branch.
            if (record.remainingDelay <= 0) start(record);
        } else if (record.state == State::Timed) {
            record.remainingDuration -= seconds;
            // `stop` changes the record but doesn't erase it, so the loop over the map stays
            // valid.
            if (record.remainingDuration < 0) stop(id);
        }
    }
}

template <class Row>
bool ZVAudioControllerT<Row>::isPlaying(const std::string& id) const {
    const ConParam* record = findRecord(id);
    if (!record) return false;
    // A timed sound counts as playing by its record alone, even if its file is shorter than the
    // duration. During a delay the answer is about the start before it.
    return record->state == State::Timed ? !record->paused : KVUtils::isEffectPlaying(record->effectId);
}

template <class Row>
void ZVAudioControllerT<Row>::stop(const std::string& id) {
    if (ConParam* record = findRecord(id)) {
        finish(*record);
        KVUtils::stopEffect(record->effectId);
    }
}

template <class Row>
void ZVAudioControllerT<Row>::setPaused(const std::string& id, bool paused) {
    ConParam* record = findRecord(id);
    if (!record) return;
    record->paused = paused;
    // A delayed play has no effect of its own yet; the flag alone makes `tick` hold its delay.
    if (record->state != State::Timed && record->state != State::Free) return;
    if (paused) {
        KVUtils::pauseEffect(record->effectId);
    } else {
        KVUtils::resumeEffect(record->effectId);
    }
}

template <class Row>
void ZVAudioControllerT<Row>::setVolumeFadeTo(const std::string& id, float duration, float targetVolume,
                                              float startDelay, bool stopAtEnd, std::function<void()> done) {
    const ConParam* record = findRecord(id);
    KVUtils::setEffectVolumeFadeTo(record ? record->effectId : kNotPlayed, duration, targetVolume, startDelay,
                                   stopAtEnd, [this, id, stopAtEnd, done = std::move(done)] {
                                       // Without this a timed record would count as playing until
                                       // its duration ran out. It comes before `done`, so that
                                       // `done` can start the same id again.
                                       if (stopAtEnd) stop(id);
                                       if (done) done();
                                   });
}

template <class Row>
void ZVAudioControllerT<Row>::markAllFinished() {
    for (auto& [id, record] : m_records) finish(record);
}

template <class Row>
void ZVAudioControllerT<Row>::playBackgroundMusic(const std::string& id, float volume) {
    if (const Row* row = ConfigDataTemplate<Row>::Tem(id)) {
        KVUtils::playBackgroundMusic(getSoundFilePath(id, row), volume == kRowVolume ? row->Volume : volume);
    }
}

template <class Row>
void ZVAudioControllerT<Row>::preloadOne(const std::string& id) {
    if (const Row* row = ConfigDataTemplate<Row>::Tem(id)) preload(id, *row);
}

template <class Row>
void ZVAudioControllerT<Row>::preload(const std::string& id, const Row& row) {
    if (!m_records.try_emplace(id).second) return;
    std::vector<std::string> files;
    split(row.Files, ':', files);
    for (const std::string& file : files) {
        if (m_loadedFiles.insert(file).second) KVUtils::addEffect(file);
    }
}

template <class Row>
void ZVAudioControllerT<Row>::clearAllExcept(const std::vector<std::string>& keepIds) {
    std::vector<std::string> keepFiles;
    for (const std::string& id : keepIds) {
        if (const Row* row = ConfigDataTemplate<Row>::Tem(id)) split(row->Files, ':', keepFiles);
    }
    // Destroys the dropped records, so pointers to them from `getFreeConParam` dangle afterwards.
    std::erase_if(m_records, [&](const auto& entry) { return std::ranges::count(keepIds, entry.first) == 0; });
    KVUtils::clearAllEffectExcept(keepFiles);
    m_loadedFiles.clear();
    // Kept ids lose their last pick too: one that plays in order begins again with its first file.
    m_lastPicks.clear();
}

template <class Row>
std::string ZVAudioControllerT<Row>::getSoundFilePath(const std::string& id, const Row* row) {
    if (!row) row = ConfigDataTemplate<Row>::Tem(id);
    if (!row) return {};
    std::vector<std::string> files;
    split(row->Files, ':', files);
    // `split` yields at least one piece, even for an empty text, so the count is never zero.
    return files[pickFile(id, row->PlayMode, static_cast<int>(files.size()))];
}

template <class Row>
int ZVAudioControllerT<Row>::pickFile(const std::string& id, const std::string& playMode, int count) {
    const int drawn = KVUtils::randomInt(count);
    const bool inOrder = playMode == "Order";
    if (!inOrder && playMode != "NoRepetitionRandom") return drawn;

    const auto [entry, isFirst] = m_lastPicks.try_emplace(id, inOrder ? 0 : drawn);
    int& pick = entry->second;
    if (isFirst) return pick;
    // In order, three files go 0, 1, 2, 0. A single file also goes this way, which gives 0 and
    // avoids a draw from no numbers below.
    if (inOrder || count == 1) return pick = (pick + 1) % count;

    const int other = KVUtils::randomInt(count - 1);
    // Draws among one file fewer and steps over the last pick. With 4 files and a last pick of 1,
    // the draws 0, 1 and 2 give files 0, 2 and 3.
    return pick = other < pick ? other : other + 1;
}

template <class Row>
void ZVAudioControllerT<Row>::split(const std::string& text, char separator, std::vector<std::string>& out) {
    size_t begin = 0;
    for (size_t end = 0; (end = text.find(separator, begin)) != std::string::npos; begin = end + 1) {
        out.push_back(text.substr(begin, end - begin));
    }
    out.push_back(text.substr(begin));
}

template <class Row>
const ConParam* ZVAudioControllerT<Row>::findRecord(const std::string& id) const {
    const auto found = m_records.find(id);
    return found == m_records.end() ? nullptr : &found->second;
}

template <class Row>
ConParam* ZVAudioControllerT<Row>::findRecord(const std::string& id) {
    return const_cast<ConParam*>(std::as_const(*this).findRecord(id));
}

// The method bodies stand in this source file, so a further row type needs its own line here to be
// linked.
template class ZVAudioControllerT<SoundTemplate>;

}  // namespace hollimo
