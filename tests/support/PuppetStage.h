#pragma once

#include "tests/support/Fixtures.h"
#include "tests/support/Stage.h"

/// A stage with the files of a small skeleton, "puppet": a body of 40 x 40 about the origin, red above and green
/// below, and an arm that stands upright at x = 100 with a blue hand at its top.
class PuppetStage : public Stage {
protected:
    PuppetStage() : Stage({400, 300}) {
        files.write("puppet.json", readFixture("skeleton/puppet.json"));
        files.write("puppet.atlas", readFixture("atlas/puppet.atlas"));
        const auto page = engine::makeRef<engine::Image>(40, 20);
        for (int y = 0; y < page->getHeight(); ++y) {
            for (int x = 0; x < page->getWidth(); ++x) page->setPixel(x, y, pageColorAt(x, y));
        }
        page->saveToFile(files.path("puppet.png"));
    }

private:
    /// Body, hand, white hair, and a flag that is yellow on the left and magenta on the right when it is upright.
    static engine::Color4B pageColorAt(int x, int y) {
        if (x < 10) return y < 5 ? engine::Color4B{255, 0, 0, 255} : engine::Color4B{0, 255, 0, 255};
        if (x < 20) return {0, 0, 255, 255};
        if (x < 30) return {255, 255, 255, 255};
        return y < 10 ? engine::Color4B{255, 0, 255, 255} : engine::Color4B{255, 255, 0, 255};
    }
};
