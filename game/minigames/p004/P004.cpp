// The poster studio's chain of steps.
#include "game/minigames/p004/P004.h"

#include "framework/layout/KVLayerJsonPreload.h"
#include "framework/platform/KVUtils.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/data/sound/UtilSoundKey.h"
#include "game/shell/kit/FrameEvents.h"
#include "game/shell/kit/RequiredParts.h"
#include "game/shell/kit/YVParticle.h"
#include "game/shell/pages/Loading.h"
#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

// Leads the poster studio from dressing through its steps to the scan. While m_dressLayer exists,
// the next button belongs to the dress-up board; once that is gone, gameStart() sets up the
// studio. From then on nextCallback() closes the current step, advances m_step and opens the next,
// whose timelines switchAnimation() plays in sequence before the step's own function runs. The
// order of the Step values is therefore the order of play.
const PLoader kLoader = PLoader::of<P004>(GameNumber::PosterStudio);

constexpr const char* kLayout = "game/json/P004_poster01.json";
constexpr const char* kEntranceSound = "P003:itemIn";

}  // namespace

void P004::asyncLoadSceneResource() {
    KVLayerJsonPreload::getInstance()->asyncPreload(kLayout);
}

bool P004::init() {
    // The order matters: findParts() searches the layout that initSceneJson() has loaded.
    if (!PBase::init() || !initSceneJson(kLayout) || !findParts()) return false;
    addNextBtn(true);
    m_dressLayer = create<DressLayer>(GameUtil::getInstance()->getGamePersonTag());
    addChild(m_dressLayer, 1);
    // The dress-up board covers the studio, which need not be painted under it.
    getLayout()->setVisible(!m_dressLayer);
    return true;
}

/// False when the layout lacks something that the game can't be played without.
bool P004::findParts() {
    RequiredParts parts(getLayout());
    m_studio = parts.find<KVLayer>("01");
    m_roleLayer = parts.find<KVLayer>(m_studio, "rolelayer");
    m_scope = parts.find<KVLayer>(m_roleLayer, "scope");
    m_camera = parts.find<KVSprite>(m_studio, "camera");
    m_cameraCase = parts.find<KVSprite>(m_studio, "camera_case/case01");

    m_stage = parts.find<KVLayer>("02");
    m_posterLayer = parts.find<KVLayer>(m_stage, "haibao");
    m_poster = parts.find<KVSprite>(m_posterLayer, "posterbg_07");
    m_undoButton = parts.find<KVSprite>(m_stage, "revocation");
    m_editFrame = create<UIFrameSprite>(parts.find<KVSprite>(m_stage, "dashed01"));
    for (Bar& bar : m_bars) {
        bar.layer = parts.find<KVLayer>(m_stage, bar.name);
        bar.panel = parts.find<KVScrollLayer>(bar.layer, "pannel");
    }

    m_scannerLayer = parts.find<KVLayer>(m_stage, "scanisterlayer");
    m_scanner = parts.find<KVSprite>(m_scannerLayer, "scanner");
    m_crashPoint = parts.find(m_scannerLayer, "crash_point");
    // The names are lookup keys, so odd spellings and the blank in this one have to match the
    // layout exactly.
    m_gripPoint = parts.find(m_scannerLayer, "adsorb_ point");

    m_wall = parts.find<KVLayer>("03");
    m_wallPoster = parts.find<KVSprite>(m_wall, "haibao/posterbg_07");
    // The edit frame is created rather than found, so it needs a test of its own.
    return parts.areAllThere() && m_editFrame;
}

void P004::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    if (!KVUtils::isAdsDisabled()) KVUtils::hideAds();
    // With a dress-up board, the game starts from nextCallback() instead.
    if (!m_dressLayer) gameStart();
}

// From step to step

void P004::nextCallback() {
    if (m_dressLayer) {
        // False means that the board keeps the button for itself and dressing goes on.
        if (!m_dressLayer->goNextOrBack()) return;
        removeDressLayer();
        // Returns without touching m_step, because dressing belongs to the Photos step.
        return gameStart();
    }
    disableNextBtn(true, true);
    hideRevation();
    m_chosenIcon = nullptr;
    m_editFrame->hideUIFrame(true, kFrameTime);
    m_editFrame->setTargetSprite(nullptr);

    // leaveStep() must see the old step and enterStep() the new one. From Background, the first
    // locks its bar; the second then sends that bar out and brings in the one for titles.
    leaveStep();
    m_step = static_cast<Step>(static_cast<int>(m_step) + 1);
    enterStep();
}

/// The board never comes back, and its pictures make room for the poster's.
void P004::removeDressLayer() {
    // Read before the board is gone, since getLevel() counts it at the end.
    m_changedDress = m_dressLayer->getChangedDress();
    // The member is null from here on, which is how the rest of the code knows that dressing is
    // over. The caches are purged only after the board has let go of its pictures.
    std::exchange(m_dressLayer, nullptr)->removeFromParent();
    Loading::purgeCaches();
}

void P004::gameStart() {
    disableNextBtn(true, false);
    if (!KVUtils::isAdsDisabled()) {
        KVUtils::hideAds();
        refreshAdBanner(0);
        Common::showAds(false);
    }
    getLayout()->setVisible(true);
    initPhotograph();
    initPhotoHandle();
    initRotAndScaleUI();
    initScanisterPhoto();
    switchAnimation({"role", kEntranceSound}, {"camera", kEntranceSound}, [this] { stepOne(); });
}

/// What has been placed in a step stays where it is from then on.
void P004::leaveStep() {
    if (m_step == Step::Photos) endPhotos();
    if (m_step == Step::PlacePhoto) {
        Common::sound.stop("P004:aside_diyRole");
        if (m_photo) m_photo->setEnabled(false);
        // The photo can't be touched any more, so its pixels needn't be kept in memory.
        m_photoPixels = nullptr;
    }
    // There may be no title yet, and only three of the steps have a bar, so both are tested for
    // null.
    if (KVSprite* title = getTitle()) title->setEnabled(false);
    if (Bar* bar = getBar(m_step)) setScrollLayerEnable(*bar, false);
}

void P004::enterStep() {
    // The bars keep to the right edge of a narrower screen.
    const auto barIn = [this](const char* name) { return Cue{name, UtilSoundKey::m_bar_in, getDesignOffset()}; };
    const auto barOut = [this](const char* name) { return Cue{name, nullptr, getDesignOffset()}; };
    // Looks up the bar when the animation has ended, by the step then current. It doesn't test for
    // null, so it suits only the three steps with a bar.
    const auto openBar = [this] { setScrollLayerEnable(*getBar(m_step), true); };

    switch (m_step) {
        case Step::Photos: break;
        // Never entered from another step, as the game begins in it.
        case Step::PlacePhoto:
            addCaptureBtn();
            m_stage->setVisible(true);
            return switchAnimation({"aniposter", kEntranceSound}, {}, [this] { stepTwo(); });
        case Step::Background: return switchAnimation(barIn("barIn01"), {}, openBar);
        case Step::Title: return switchAnimation(barOut("barOut01"), barIn("barIn02"), openBar);
        case Step::Ornaments: return switchAnimation(barOut("barOut02"), barIn("barIn03"), openBar);
        case Step::Scan:
            return switchAnimation(barOut("barOut03"), {"scanister", kEntranceSound}, [this] { scanisterPhoto(); });
    }
}

void P004::switchAnimation(const Cue& first, const Cue& second, std::function<void()> then) {
    // The second cue is folded into what follows the first, and the nested call has no second cue,
    // so it goes no deeper. The lambda holds a copy of the old `then`; by reference it would end
    // up calling itself.
    if (second.timeline) then = [this, second, then] { switchAnimation(second, {}, then); };
    if (first.sound) Common::sound.play(first.sound);
    KVActionTimeline* play = playTimeline(first.timeline);
    if (play) play->setPositionFrameOffset(first.offset);
    onLastFrame(play, std::move(then));
}

KVActionTimeline* P004::playTimeline(const char* name) {
    return getLayout()->playAnimationFramesOnly(name);
}

void P004::playEffect(const char* file, const Node* at) {
    if (at) YVParticle::add_WPos(file, m_stage, kEffectZ, at->getWorldBoundingBox().center());
}

// The stars

int P004::getLevel() const {
    constexpr int kManyPhotos = 3;
    // All entries must be bool, or the type of the list can't be deduced.
    const auto efforts = {
        m_changedDress,
        m_camera->getUserTag() >= kManyPhotos,
        m_poster->getSpriteFileName() != m_poster->getUserString(),
        getTitle() != nullptr,
        !m_ornaments.empty(),
    };
    const auto points = std::ranges::count(efforts, true);
    // Of five efforts, none or one gives 1 star, two or three give 2, and four or five give 3. A
    // changed dress, three photos and a title make 3 points, so 2 stars; an ornament on top brings
    // the third.
    return points > 3 ? 3 : points >= 2 ? 2 : 1;
}

}  // namespace hollimo
