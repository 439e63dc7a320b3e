/*
 * Scales a button down with a click, and back to 1, its assumed resting scale.
 */
#include "game/shell/kit/PressEffect.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"
#include "game/data/Common.h"
#include "game/data/GameUtil.h"
#include "game/data/sound/UtilSoundKey.h"

namespace hollimo {

void pressButton(Node* button) {
    // An earlier scaling that still ran would compete with the new one.
    button->stopAllActions();
    button->runAction(scaleTo(GameUtil::kPressDuration, GameUtil::kPressedScale));
    Common::sound.play(UtilSoundKey::m_button);
}

void releaseButton(Node* button) {
    button->stopAllActions();
    button->runAction(scaleTo(GameUtil::kPressDuration, 1));
}

}  // namespace hollimo
