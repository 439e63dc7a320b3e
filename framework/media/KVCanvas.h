#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/input/Touch.h"
#include "framework/media/KVPen.h"
#include "framework/nodes/KVLayer.h"

namespace hollimo {

/// What has happened to a canvas's undo stack.
enum class CanvasUndoType { Cleared = 0, Pushed = 1, Undone = 2, PushedOverOldest = 3 };

/// A layer to paint on with a pen, by finger or by program, with previews, smoothing and undo.
class KVCanvas : public KVLayer {
public:
    using DrawCallback = std::function<void(KVCanvas* canvas, const Touch& touch)>;
    using UndoCallback = std::function<void(KVCanvas* canvas, CanvasUndoType type)>;

    /// The size is cut to whole pixels. False for one that can't be had.
    bool init(float width, float height);

    /// Keeps the picture, in the middle. A size that can't be had changes nothing.
    void setCanvasSize(int width, int height);
    Size getCanvasSize() const { return m_size; }
    RenderTexture* getRender() const { return m_render; }
    Sprite* getCanvasSprite() const { return m_render->getSprite(); }

    /// On, the default, the stamps of a pass are painted together at its end; off, each at once.
    static void setUseRenderQueueMode(bool on) { s_useRenderQueueMode = on; }
    static bool isUseRenderQueueMode() { return s_useRenderQueueMode; }

    // Painting by program

    void setPen(KVPen* pen);
    KVPen* getPen() const { return m_pen; }

    /// The pen's drawing goes between these. Without a pen, all of them do nothing.
    void beginDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
    void drawSmoothLine(std::span<const Vec2> points, float smoothing = KVPen::kAutomaticSmoothing);

    void clear(float r, float g, float b, float a);
    /// With one of the list, or with any colour without a list.
    void clearWithRandomColor();
    void setRandomCanvasColorArray(std::vector<Color3B> colors) { m_randomColors = std::move(colors); }

    /// Moves the sprite to that place of the canvas and paints it there.
    void drawSprite(Sprite* sprite, Vec2 position);
    /// Between these, `RenderTexture::drawNode` draws into the canvas.
    void beginRenderVisit();
    void endRenderVisit(bool renderAtOnce = true);

    /// The picture, upright.
    RefPtr<Image> getCanvasImageNew() const { return m_render->newImage(); }
    void readCanvasImage(Image& image) const { m_render->readImage(image); }

    // Painting by finger (KVCanvasTouch.cpp)

    /// `previewOnly` drops each stroke when the finger lifts, `smooth` redraws it then as a curve, and `tapsOnly`
    /// paints nothing but the touch-down.
    void setTouchDrawEnabled(bool enabled, bool previewOnly = false, bool smooth = false, bool tapsOnly = false);
    bool isTouchDrawEnabled() const { return m_touch.enabled; }
    /// Added to every touch: in the canvas's space when `afterConversion`, else in the world.
    void setTouchDrawOffset(Vec2 offset, bool afterConversion = true);
    Vec2 getTouchDrawOffset() const { return m_touch.offset; }
    void setTouchDrawFlipY(bool flip) { m_touch.flipY = flip; }
    bool isTouchDrawFlipY() const { return m_touch.flipY; }
    /// Whether a stroke may start outside the touch rectangle, which is the whole canvas until it is set.
    void setTouchDrawOutside(bool allow) { m_touch.outside = allow; }
    void setCustomizeTouchRect(const Rect& rect) { m_touch.area = rect; }

    /// Before and after the first stamp of a stroke, after each move, and after its end.
    void setOnTouchDrawBegan(DrawCallback callback) { m_callbacks.began = std::move(callback); }
    void setOnTouchDrawBeganAfter(DrawCallback callback) { m_callbacks.beganAfter = std::move(callback); }
    void setOnTouchDrawing(DrawCallback callback) { m_callbacks.drawing = std::move(callback); }
    void setOnTouchDrawEnd(DrawCallback callback) { m_callbacks.ended = std::move(callback); }

    /// The steps of a stroke, also for pages that route the touches themselves.
    void doTouchBegan(const Touch& touch);
    void doTouchMoved(const Touch& touch);
    void doTouchEnded(const Touch& touch);
    bool isTouchDrawing() const { return m_drawing; }

    /// The points of the last smooth stroke, and those that its curve goes through.
    const std::vector<Vec2>& getTouchDrawPoints() const { return m_strokePoints; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return m_keyPoints; }
    /// Thins a stroke out to its ends and its corners.
    static void computeBezierCurveKeyPoint(std::span<const Vec2> points, std::vector<Vec2>& out);

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    bool isTouchableNow() const override;
    void onEnter() override;
    void onExit() override;

    // Undo (KVCanvasUndo.cpp)

    /// Keeps up to `limit` pictures, at least one. `images` is the stack to start with, oldest first, bottom row first.
    void setEnableUndo(bool enable, int limit = 1, std::vector<RefPtr<Image>> images = {});
    bool isEnableUndo() const { return m_undoImages.has_value(); }
    int getUndoSize() const { return m_undoImages ? static_cast<int>(m_undoImages->size()) : 0; }
    bool isUndoAble() const { return getUndoSize() > 0; }
    void setOnUndoChanged(UndoCallback callback) { m_callbacks.undoChanged = std::move(callback); }

    /// Remembers the picture as it is; every stroke begins with this.
    void pushUndo();
    /// False when there is nothing to undo.
    bool undo();
    void clearUndo(bool notify);
    /// Switches undo off.
    void releaseUndoTextures() { m_undoImages.reset(); }

    // Cloning

    /// Gives the other canvas this one's picture and a clone of its pen.
    void cloneTo(KVCanvas* other) const;
    KVCanvas* clone(bool copyCallbacks, bool subNodes) override;

protected:
    virtual void doEventUndoChanged(CanvasUndoType type);

private:
    struct TouchSettings {
        bool enabled = false;
        bool previewOnly = false;
        bool smooth = false;
        bool tapsOnly = false;
        bool outside = false;
        bool flipY = false;
        Rect area;
        Vec2 offset;
        bool offsetAfterConversion = true;
    };

    struct Callbacks {
        DrawCallback began, beganAfter, drawing, ended;
        UndoCallback undoChanged;
    };

    RefPtr<RenderTexture> addRender(Size size, int z);
    bool prepareScratch(RefPtr<RenderTexture>& render, int z);
    void prepareStrokeRenders();
    bool isStrokeShown() const { return m_strokeRender && m_strokeRender->isVisible(); }
    static void beginRender(RenderTexture& render);
    static void endRender(RenderTexture& render);
    static void clearRender(RenderTexture& render, Color4F color = {});
    static void copyPicture(const RenderTexture& from, RenderTexture& to);

    Vec2 toCanvasPoint(const Touch& touch) const;
    void endContinuousLine();
    void redrawStrokeAsCurve();
    void endPenLine();
    /// Takes a copy, since a callback may replace itself.
    void notify(DrawCallback callback, const Touch& touch);

    static inline bool s_useRenderQueueMode = true;

    Size m_size;
    RefPtr<RenderTexture> m_render;
    /// Shows the stroke in progress, when that is not painted straight onto the picture.
    RefPtr<RenderTexture> m_strokeRender;
    /// The two layers of a double pen's stroke.
    std::array<RefPtr<RenderTexture>, 2> m_penRenders;
    /// What `beginDraw` has begun; null when a double pen draws into its own renders.
    RefPtr<RenderTexture> m_openRender;
    RefPtr<KVPen> m_pen;
    std::vector<Color3B> m_randomColors;

    TouchSettings m_touch;
    Callbacks m_callbacks;
    bool m_drawing = false;
    Vec2 m_lastPoint;
    std::vector<Vec2> m_strokePoints;
    std::vector<Vec2> m_keyPoints;

    std::optional<std::vector<RefPtr<Image>>> m_undoImages;
    int m_undoLimit = 1;
};

}  // namespace hollimo
