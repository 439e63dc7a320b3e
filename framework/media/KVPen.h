#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/RenderTexture.h"
#include "framework/media/KVPenSprite.h"

namespace hollimo {

/// Paints by stamping a brush picture along lines and curves, into the render texture that has begun.
class KVPen : public Node {
public:
    /// A brush that can't be read gives a pen that paints nothing.
    bool init(const std::string& brushFile);
    /// A plain pen of the same brush, size, colour, opacity, rotation, blending and step.
    virtual KVPen* clone() const;
    virtual bool isDoublePen() const { return false; }
    const std::string& getPenImageFileName() const { return m_brushFile; }

    // Size and spacing

    /// The brush's scale.
    virtual void setPenSize(float size);
    virtual float getPenSize() const { return getBrush().getScale(); }
    /// Every stamp gets a size of its own between these.
    void setRandomPenSize(float min, float max);
    /// The longer side of a stamp.
    int getPenTextureSize() const;
    /// The distance between stamps. Takes only a step above 0.
    virtual void setDrawStep(float step);
    float getDrawStep() const { return m_drawStep; }

    // Colour

    void setPenColor(Color3B color);
    Color3B getPenColor() const { return getBrush().getColor(); }
    void setPenOpacity(uint8_t opacity);
    uint8_t getPenOpacity() const { return getBrush().getOpacity(); }

    /// The colours that the random and the smooth mode take.
    void setPenColorArray(std::vector<Color3B> colors);
    void setRandomPenColorEveryPoint(bool on) { m_randomColor = on; }
    /// One of the list, or any colour without a list.
    Color3B getPenRandomColor() const;
    /// The stamps run through the list in a ring, from a random start, with `steps` from one colour to the next.
    void setSmoothPenColorEveryPoint(bool on, int steps = 1);
    void randomSmoothPenColor();
    /// Moves one step on in the ring; white without a list.
    Color3B getNextSmoothPenColor();
    /// Goes to `step` steps after the list's colour `index`, and makes that the pen's colour.
    void setSmoothPenColor(int64_t index, int64_t step);
    /// A random start in the smooth mode, else a random colour.
    virtual void randomPenColor();
    /// Keep and bring back the colour and the place in the ring.
    virtual void backupPenColor();
    virtual void restorePenColor();

    // Rotation and blending

    void setPenRotate(float degrees);
    float getPenRotation() const { return getBrush().getRotation(); }
    /// Every stamp turns by up to `range` degrees either way.
    void setRandomPenRotate(bool on, int range);
    /// Every stamp turns along the stroke.
    void setPenAutoRotate(bool on) { m_autoRotate = on; }
    bool isPenAutoRotate() const { return m_autoRotate; }

    void setPenBlendMode(BlendFunc blend);
    BlendFunc getPenBlendMode() const { return getBrush().getBlendFunc(); }
    void setPenEraserMode(bool on) { setPenBlendMode(on ? kBlendErase : kBlendPremultiplied); }
    void setAntiAliasTexParameters();

    // Drawing (KVPenDrawing.cpp)

    /// Within a pass, each line goes on from the last stamp, so that the spacing stays even. Passes nest.
    void beginDraw();
    void endDraw();
    /// A pass that lasts over many frames, as a finger's stroke does.
    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return m_continuous; }
    /// Where a continuous line goes instead of the render texture that has begun; may be null.
    void setDrawContinuousLineRender(RenderTexture* render) { m_lineRender = render; }
    /// Frees the stamps for the next pass.
    virtual void resetBatchIndex() { m_stampsInUse = 0; }

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
    virtual void drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end);
    /// A curve through all the points, closed when the last is the first.
    virtual void drawSmoothLine(std::span<const Vec2> points, float smoothing = kAutomaticSmoothing);

    /// Rounds wide corners and keeps sharp ones.
    static constexpr float kAutomaticSmoothing = 0;

    struct ControlPoints {
        Vec2 incoming;
        Vec2 outgoing;
    };

    /// The controls at `point` of a curve that comes from `before` and goes on to `after`.
    static ControlPoints computeControlPoint(Vec2 before, Vec2 point, Vec2 after, float smoothing);

private:
    /// A place in the ring of colours: so many steps after one of the list.
    struct RingPlace {
        int64_t index = 0;
        int64_t step = 0;
    };

    KVPenSprite& getBrush() const { return *m_stamps.front(); }
    Color3B getRingColor() const;

    void beginDrawStep();
    void endDrawStep() { --m_passDepth; }
    RenderTexture* getOwnRender() const { return m_continuous ? m_lineRender.get() : nullptr; }
    void drawClosedCurve(std::span<const Vec2> points, float smoothing);
    void drawOpenCurve(std::span<const Vec2> points, float smoothing);
    void stampCurve(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
    bool stampLine(Vec2 from, Vec2 to);
    void stamp(Vec2 position, Vec2 from, Vec2 to);
    KVPenSprite& takeStamp();

    std::string m_brushFile;
    /// The brush, and copies of it for the further stamps of a pass.
    std::vector<RefPtr<KVPenSprite>> m_stamps;
    size_t m_stampsInUse = 0;

    float m_drawStep = 1;
    float m_minSize = 1;
    float m_maxSize = 1;

    std::vector<Color3B> m_colors;
    bool m_randomColor = false;
    bool m_smoothColor = false;
    int m_smoothSteps = 1;
    RingPlace m_ringPlace;
    Color3B m_keptColor = kWhite;
    RingPlace m_keptRingPlace;

    bool m_randomRotation = false;
    int m_rotationRange = 0;
    bool m_autoRotate = false;

    int m_passDepth = 0;
    bool m_continuous = false;
    RefPtr<RenderTexture> m_lineRender;
    Vec2 m_lastPoint;
    bool m_atPassStart = false;
    /// The first stamp of a line that turns along the stroke waits until the stroke has a direction.
    bool m_firstStampPending = false;
};

}  // namespace hollimo
