#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace host {

/// What the desktop itself draws over the game, as the app's Java side would: the title picture and short notices.
/// It takes no touches.
class HostOverlay : public engine::Node {
public:
    /// Covers the view with the pack's title picture, if it has one.
    void showTitle();
    void hideTitle();
    /// Shows the text for a few seconds, in place of the notice before it.
    void showNotice(const std::string& text);
};

}  // namespace host
