#pragma once

#include "engine/scene/Node.h"
#include "framework/Namespace.h"
#include "game/data/sound/YVSound.h"

namespace hollimo {

/// A sound gate that lives in the scene graph, and so goes when its owner does.
class YVSoundNode : public Node, public YVSound {};

}  // namespace hollimo
