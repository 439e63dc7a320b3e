#pragma once

#include <string_view>

#include "framework/nodes/KVTouchEvent.h"

namespace hollimo {

class KVScrollLayer;

/// Taking an icon out of an upright bar at the right edge, and putting it back. The bar would clip the icon, so it
/// travels hidden and a copy above the page follows it. The bar is paused for as long as an icon is out.
///
///     if (bar->isScrollPaused()) return true;
///     if (BarIcon::isPulledOut(*event)) BarIcon::takeOut(icon, bar, layout, kCopyZ);
///     return false;
class BarIcon {
public:
    BarIcon() = delete;

    /// How long an icon takes to grow, shrink or jump under the finger.
    static constexpr float kResponseTime = 0.1F;

    /// A bar that arrives at its end and then rolls back to its start shows that it holds more than fits.
    static void windToEnd(KVScrollLayer* bar);
    static void rollToStart(KVScrollLayer* bar);

    /// Not while another icon is out, nor where the bar clips the icon away.
    static bool isWithinReach(KVScrollLayer* bar, const KVTouchEvent& event);
    /// Whether the drag heads out to the left, rather than along the bar.
    static bool isPulledOut(const KVTouchEvent& event);
    /// Slides the icon so far as the finger is from the icon's sibling of that name, which marks where it is held.
    static void slideUnderFinger(KVBase* icon, std::string_view grip, const KVTouchEvent& event);

    /// Pauses the bar, makes the touch no click, and hides the icon behind a following copy, which is answered.
    static KVBase* takeOut(KVBase* icon, KVScrollLayer* bar, Node* copyParent, int z);
    /// Null while the icon has none.
    static KVBase* getCopy(KVBase* icon);
    /// Removes the copy, if there is one, and shows the icon again.
    static void removeCopy(KVBase* icon);
    /// Enables the icon and lets the bar scroll again.
    static void release(KVBase* icon, KVScrollLayer* bar);
};

}  // namespace hollimo
