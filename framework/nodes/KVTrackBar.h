#pragma once

#include "framework/nodes/KVLayer.h"

namespace hollimo {

/// A row of equal steps with a marker in place of the selected one, such as the page dots under a scroll layer.
class KVTrackBar : public KVLayer {
public:
    bool init();

    void setSpriteFile(const std::string& stepFile, const std::string& markerFile, float scale = 1, float space = 0);
    /// Also selects the second step. Ignored below 1.
    void setCount(int count);
    int getCount() const { return m_count; }
    /// Ignored when there is no such step.
    void setSelectIndex(int index);
    int getSelectedIndex() const { return m_selectedIndex; }

    /// Always copies the behaviour, and no children but the bar's own pictures.
    KVTrackBar* clone(bool copyBehaviour, bool clonePlainChildren) override;

private:
    void rebuild();
    Node* addPicture(const std::string& file, int z, int tag);

    int m_selectedIndex = -1;
    int m_count = 0;
    std::string m_stepFile, m_markerFile;
    float m_pictureScale = 1;
    float m_space = 0;
    RefPtr<Node> m_marker;
};

}  // namespace hollimo
