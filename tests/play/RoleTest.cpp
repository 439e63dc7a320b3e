/*
 * Puts performers on a bare stage, without a page, and checks their clothes, their saved outfits
 * and their sounds. SetUp makes the stage the running scene and enter adds a Role to it. Clothes
 * are judged by slot opacity, where 255 is fully shown and 0 hidden.
 */
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/shell/role/Role.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlayThrough.h"

using namespace hollimo;

namespace {

/// The performers on a stage of their own.
struct Performers : PlayThrough {
    void SetUp() override {
        start();
        stage = create<Scene>();
        stage->addChild(create<ColorLayer>(Color4B{200, 220, 240, 255}));
        Director::instance().replaceScene(stage);
        frames();
    }

    // Performers stand 260 apart, from x 160 for number 1 to 1200 for number 5. Entering the same
    // number twice puts both in one place.
    Role* enter(int performer) {
        auto* role = create<Role>(performer, true);
        role->setPosition({performer * 260 - 100, 100});
        stage->addChild(role);
        return role;
    }

    Scene* stage = nullptr;
};

TEST_F(Performers, NoMixOfGarmentsLeavesAnybodyUndressed) {
    // Starts before the cast is created, so that messages from loading them count too.
    const LogCapture log;
    const std::vector<Role*> cast{enter(1), enter(2), enter(3), enter(4), enter(5)};
    const auto shows = [](Role* role, std::initializer_list<const char*> slots) {
        return std::ranges::any_of(slots, [role](const char* slot) { return role->getSlotOpacity(slot) == 255; });
    };
    // Hat follows pants and shoes follow coat, so two loops reach every value of all four kinds,
    // though not every mix. Both start at 0 and include the last item.
    for (int coat = 0; coat <= RoleUtil::kItemsPerKind; ++coat) {
        for (int pants = 0; pants <= RoleUtil::kItemsPerKind; ++pants) {
            for (Role* role : cast) {
                role->setCoat(coat);
                role->setPants(pants);
                role->setHat(pants);
                role->setShoes(coat);
                EXPECT_TRUE(shows(role, {"yi", "yi-s"})) << role->getPerformer() << " in " << coat << ", " << pants;
            }
            frames();
            look(format("coat%d-pants%d", coat, pants));
        }
    }
    EXPECT_THAT(log.lines, testing::IsEmpty());
}

TEST_F(Performers, TheBathrobeIsNotSavedAndOtherClothesAre) {
    Role* role = enter(4);
    role->setCoat(2);
    role->setHair(5);
    role->setDreeBathrobe();
    EXPECT_EQ(role->getSlotOpacity("yupao"), 255);

    // A second Role for the same performer can only know the earlier choices if they were saved.
    role = enter(4);
    EXPECT_EQ(role->getDress(Role::kCoat), 2);
    EXPECT_EQ(role->getSkinName(), "fa005");
    EXPECT_EQ(role->getSlotOpacity("yupao"), 0);
}

TEST_F(Performers, TheFirstPerformersCoatDecidesWhatIsOnHerLegs) {
    Role* role = enter(1);
    // Coats 1 and 0 come right after 2 and 3, so a garment left over from the coat before would be
    // noticed.
    const struct { int coat, trousers, skirt; } outfits[] = {{2, 255, 0}, {1, 0, 0}, {3, 0, 255}, {0, 0, 0}};
    for (const auto& [coat, trousers, skirt] : outfits) {
        role->setCoat(coat);
        role->setPants(coat);
        EXPECT_EQ(role->getSlotOpacity("kuzi"), trousers) << coat;
        EXPECT_EQ(role->getSlotOpacity("qunzi"), skirt) << coat;
    }
}

TEST_F(Performers, AHappyPerformerSpeaksOnlyNowAndThen) {
    RoleSound::setMainControl(2);
    Role* role = enter(2);
    role->doSound()->openSound();
    role->doSound()->setMainLoopOpen(true);
    role->setFinishDialogLoop(true);
    const auto speaks = [] { return YVSound::isPlaying("common:role02_happy"); };
    // The second wait goes on where the first ended, so the voice must start between 4.9 and 12.9
    // seconds.
    EXPECT_FALSE(waitUntil(speaks, 4.9F));
    EXPECT_TRUE(waitUntil(speaks, 8));
}

TEST_F(Performers, InsideAHouseOnlyItsPerformerIsHeard) {
    Role* host = enter(2);
    Role* neighbour = enter(3);
    RoleSound::setMainControl(2);
    host->doSound()->openSound();
    neighbour->doSound()->openSound();
    frames();

    // The neighbour is touched first, while the host is still silent, though both have their sound
    // open.
    neighbour->doTouchAble();
    EXPECT_FALSE(YVSound::isPlaying("P032:role03_betouch"));
    host->doTouchAble();
    EXPECT_TRUE(YVSound::isPlaying("P032:role02_betouch"));
    frames(140);
    EXPECT_EQ(host->getPlayingAnimationName(), "aniBehold");
    // No frames pass before the check, so the idle animation has to start within the call itself.
    host->doTouchEnd();
    EXPECT_EQ(host->getPlayingAnimationName(), "aniIdle");
}

}  // namespace
