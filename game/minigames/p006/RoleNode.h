#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "framework/Namespace.h"

namespace hollimo {

class KVLayer;
class Role;

/// The performer beside the gem board, who cheers after a good move and urges an idle child on.
class RoleNode : public Node {
public:
    static constexpr const char* kTeachingVoice = "P006:aside_match";

    /// The performer takes the place of the layer's skeleton "role".
    bool init(KVLayer* layer);

    /// Starts the wait after which the performer urges, unless it is running.
    void startCheck();
    void endCheck();
    /// Cheers as much as that many removed gems deserve.
    void playMatchNumTipAnimation(int removed);

private:
    void tipAnimationComp();
    void checkOp();
    void praise();

    RefPtr<Role> m_role;
    std::string m_lastPraise;
};

}  // namespace hollimo
