#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the design resolution, placed by its lower left corner and scaled and turned about its middle.
class Layer : public Node {
public:
    Layer();
};

}  // namespace engine
