#pragma once

#include "framework/media/KVPen.h"

namespace hollimo {

/// Two pens that paint the same strokes. On a canvas, all that the second paints of a stroke lies over the first's.
class KVPenDouble : public KVPen {
public:
    /// The opacity is the first pen's.
    bool init(const std::string& brushFile, uint8_t opacity, const std::string& secondBrushFile);
    bool isDoublePen() const override { return true; }
    KVPen* getSecondPen() const { return m_second; }

    /// Where each pen paints during a continuous line; nulls to stop that.
    void setPenRender(RenderTexture* first, RenderTexture* second);

    void setPenSize(float size) override;
    void setDrawStep(float step) override;
    void resetBatchIndex() override;
    void beginDrawContinuousLine() override;
    void endDrawContinuousLine() override;
    void drawLine(Vec2 from, Vec2 to) override;
    void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) override;
    void drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end) override;

private:
    RefPtr<KVPen> m_second;
};

}  // namespace hollimo
