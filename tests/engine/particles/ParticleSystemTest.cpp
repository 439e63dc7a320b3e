/*
 * Particle systems are loaded from property lists, run for a known time and checked by count,
 * offset and pixels. Times follow from the fixtures: particles appear at 0.5, 1, 1.5 and 2
 * seconds, and each is gone two seconds later. A system advances with the frames of the stage, or
 * by hand through update. Tests that need a lone particle get it from emitOne, which stops the
 * system right after the first.
 */
#include "engine/particles/ParticleSystem.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Stage.h"

using namespace engine;

namespace {

/// Both fixtures emit two particles a second for two seconds. Each lives two seconds, in which it shrinks from 40 to
/// 20 and turns from solid red to transparent blue.
class ParticleSystemTest : public Stage {
protected:
    ParticleSystemTest() : Stage({400, 300}) { writePicture("particles/spark.png", 4, 4, {255, 255, 255, 255}); }

    ParticleSystem* load(const std::string& plist) {
        files.write("particles/test.plist", plist);
        return create<ParticleSystem>("particles/test.plist");
    }

    /// Emits one particle at (100, 100) and no more.
    static void emitOne(ParticleSystem* system, Node* parent) {
        parent->addChild(system);
        system->setPosition({100, 100});
        // Half a second is the time of one particle at two a second. Stopping then ends the
        // emission but leaves this particle alive.
        system->update(0.5F);
        system->stopSystem();
    }

    const std::string fountain = readFixture("particles/fountain.plist");
};

TEST_F(ParticleSystemTest, AThrownParticleFallsShrinksSpinsAndFades) {
    ParticleSystem* system = load(fountain);
    emitOne(system, scene);
    // The new square reaches 20 from its centre at (100, 100), so 18 is still inside.
    EXPECT_THAT(pixelAt({118, 118}), IsColor(255, 0, 0));

    wait(1);
    ASSERT_EQ(system->getParticleCount(), 1);
    // A second is half the particle's life, so its size, colour and opacity are halfway too.
    EXPECT_THAT(system->getParticles()[0].getOffset(), IsAt(20, 100));
    // A square of 30 that stands on a corner by now, half transparent.
    EXPECT_THAT(pixelAt({120, 218}), IsColor(64, 0, 64));
    // The centre is now at (120, 200). This pixel is 13 away both ways, inside an upright square
    // of 30 but outside one on its corner, which reaches 21 along the axes.
    EXPECT_THAT(pixelAt({133, 213}), IsColor(0, 0, 0));
}

TEST_F(ParticleSystemTest, InRadiusModeAParticleSpiralsInwards) {
    ParticleSystem* system = load(readFixture("particles/whirl.plist"));
    emitOne(system, scene);
    EXPECT_THAT(system->getParticles()[0].getOffset(), IsAt(100, 0));
    wait(1);
    // In one second the particle has made a quarter turn, while its radius went from 100 to 60.
    EXPECT_THAT(system->getParticles()[0].getOffset(), IsAt(0, 60));
}

TEST_F(ParticleSystemTest, ThePositionTypeSaysWhatParticlesMoveWith) {
    using enum ParticleSystem::PositionType;
    // The parent moves 100 to the right and the system 100 up after the particle was emitted. Free
    // ignores both moves, Relative follows the parent, and Grouped follows both.
    for (const auto& [type, expected] :
         {std::pair{Free, Vec2{100, 100}}, {Relative, Vec2{200, 100}}, {Grouped, Vec2{200, 200}}}) {
        ParticleSystem* system = load(fountain);
        system->setPositionType(type);
        Node* parent = add();
        emitOne(system, parent);
        parent->setPositionX(100);
        system->setPositionY(200);
        EXPECT_THAT(pixelAt(expected), IsColor(255, 0, 0));
        // Takes this round's particle off the screen, so the next round can't find it there.
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, RemovesItselfAfterItsLastParticleUnlessReset) {
    // The reference keeps the system alive after it has left the scene, so its parent can still be
    // asked for.
    const RefPtr<ParticleSystem> system = load(fountain);
    system->setAutoRemoveOnFinish(true);
    scene->addChild(system);
    // By 1.7 seconds the particles of 0.5, 1 and 1.5 have appeared and none has died.
    wait(1.7F);
    EXPECT_EQ(system->getParticleCount(), 3);
    wait(0.5F);
    EXPECT_FALSE(system->isActive());

    // The reset comes when emission is over but particles still live: it drops them and starts the
    // two seconds again.
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0);
    // The last particle appears 2 seconds after the reset and dies at 4, so the system is still in
    // the scene at 3.2 and gone at 4.2.
    wait(3.2F);
    EXPECT_EQ(system->getParent(), scene);
    wait(1);
    EXPECT_EQ(system->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, OneThatIsStoppedBetweenParticlesHasFinishedUnlessItNeverShowedAny) {
    // With a life of 0.1 seconds and one particle every half second, there are long gaps in which
    // none is alive.
    const std::string sparse = edited(fountain, "<key>particleLifespan</key><real>2.0</real>",
                                      "<key>particleLifespan</key><real>0.1</real>"
                                      "<key>emissionRate</key><real>2</real>");
    const auto staysWhenStoppedAfter = [&](float seconds) {
        const RefPtr<ParticleSystem> system = load(sparse);
        system->setAutoRemoveOnFinish(true);
        scene->addChild(system);
        wait(seconds);
        // The count is 0 both times, so it can't tell the cases apart. At 0.2 seconds nothing has
        // appeared yet; at 0.8 the particle of 0.5 has come and gone.
        EXPECT_EQ(system->getParticleCount(), 0);
        system->stopSystem();
        // Gives the stopped system frames in which to remove itself.
        frames(2);
        return system->getParent() != nullptr;
    };
    EXPECT_TRUE(staysWhenStoppedAfter(0.2F));
    EXPECT_FALSE(staysWhenStoppedAfter(0.8F));
}

TEST_F(ParticleSystemTest, AManualSystemStaysManualInAnotherParentAndKeepsToItsLimit) {
    ParticleSystem* system = load(fountain);
    scene->addChild(system);
    system->setManualUpdate(true);
    system->removeFromParent(false);
    add()->addChild(system);
    wait(1);
    EXPECT_EQ(system->getParticleCount(), 0);
    // One huge step must still end with four particles, not the two thousand that the rate alone
    // would make in that time.
    system->update(1000);
    EXPECT_EQ(system->getParticleCount(), 4);
}

TEST_F(ParticleSystemTest, RefusesBadFilesWithOneLogLine) {
    // In turn: a file cut short, an enormous number in place of the 4, a 7 where 0 stood, and a
    // picture that doesn't exist.
    for (const std::string& bad : {fountain.substr(0, 200), edited(fountain, ">4<", ">2000000000<"),
                                   edited(fountain, "<integer>0<", "<integer>7<"), edited(fountain, "spark", "none")}) {
        const LogCapture log;
        EXPECT_EQ(load(bad), nullptr) << bad;
        EXPECT_EQ(log.lines.size(), 1) << bad;
    }
}

}  // namespace
