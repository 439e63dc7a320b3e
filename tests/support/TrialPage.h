#pragma once

#include "engine/io/FileUtils.h"
#include "framework/platform/PlatformAction.h"
#include "game/shell/pages/GNVBaseExtension.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/pages/PLoader.h"
#include "tests/support/PlayThrough.h"

namespace hollimo {

/// A page with no game of its own, which passes for whichever page a test asks for.
class TrialPage : public GNVBaseExtension {
public:
    static constexpr GameNumber kNumber{20};

    static inline GameNumber s_passesFor = kNumber;
    static inline const char* s_layout = "game/json/p034_loading02.json";
    static inline std::function<void()> s_preload = [] {};
    static inline int s_builds = 0;

    static TrialPage* createSceneNode(void* data) { return createPage<TrialPage>(data); }
    static void asyncLoadSceneResource() { s_preload(); }

    bool init() {
        ++s_builds;
        if (!PBase::init() || !initSceneJson(s_layout)) return false;
        addNextBtn(false);
        return true;
    }
    GameNumber getGameNumber() const override { return m_number; }
    void nextCallback() override { ++nextClicks; }

    int nextClicks = 0;

private:
    GameNumber m_number = s_passesFor;
};

/// For what all pages have in common.
class TrialPlayThrough : public PlayThrough {
protected:
    TrialPlayThrough() { [[maybe_unused]] static const PLoader kTrial = PLoader::of<TrialPage>(TrialPage::kNumber); }

    /// Null when the page doesn't come.
    TrialPage* openTrial(GameNumber passesFor = TrialPage::kNumber, int performer = 1) {
        TrialPage::s_passesFor = passesFor;
        const auto hasCome = [&] { return driver.getPage() == toInt(passesFor); };
        if (!driver.gotoPage(toInt(TrialPage::kNumber), performer) || !waitUntil(hasCome)) return nullptr;
        return findAllOf<TrialPage>().front();
    }

    /// The texts sent with that action since this was last asked, for any action.
    std::vector<std::string> takeSent(PlatformAction action) {
        std::vector<std::string> texts;
        for (const auto& [code, text] : driver.takeSentActions()) {
            if (code == static_cast<int>(action)) texts.push_back(text);
        }
        return texts;
    }

    /// From now on the game finds rubbish under that name.
    void damage(const std::string& file) {
        data.write("damaged/" + file, "rubbish");
        FileUtils::instance().addSearchPath(data.path("damaged/"), true);
    }
};

}  // namespace hollimo
