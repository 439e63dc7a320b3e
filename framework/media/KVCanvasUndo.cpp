/*
 * Keeps a stack of saved pictures, newest last, and paints the newest back on undo. An unset
 * m_undoImages means that undo is off; an empty list means that it is on with nothing to go back
 * to. Pushes and undos are reported once the stack and the picture are up to date.
 */
#include "engine/core/Log.h"
#include "framework/media/KVCanvas.h"

namespace hollimo {

void KVCanvas::setEnableUndo(bool enable, int limit, std::vector<RefPtr<Image>> images) {
    if (!enable) {
        releaseUndoTextures();
        return;
    }
    m_undoImages = std::move(images);
    m_undoLimit = std::max(limit, 1);
}

void KVCanvas::pushUndo() {
    if (!m_undoImages) return;
    const bool full = getUndoSize() >= m_undoLimit;
    if (full) {
        m_undoImages->erase(m_undoImages->begin());
        logDebug("%s: %s %d", "pushUndo", "pop first:", getUndoSize());
    }
    // Read without being turned upright, which is the row order that the stack's images have.
    const RefPtr<Image> image = m_render->newImage(false);
    if (image->getData().empty()) {
        logDebug("%s: %s", "pushUndo", "get render image failed.");
        return;
    }
    m_undoImages->push_back(image);
    doEventUndoChanged(full ? CanvasUndoType::PushedOverOldest : CanvasUndoType::Pushed);
    logDebug("%s: %s %d", "pushUndo", "push undo:", getUndoSize());
}

bool KVCanvas::undo() {
    if (!isUndoAble()) return false;
    logDebug("%s: %s %d", "undo", "undo:", getUndoSize());
    // This reference keeps the picture alive once it has been popped.
    const RefPtr<Image> image = m_undoImages->back();
    m_undoImages->pop_back();
    if (!m_render->restoreImage(*image)) {
        // The canvas has been resized since: the old picture goes to the middle, as it did then.
        clearRender(*m_render);
        const RefPtr<RenderTexture> old = makeRef<RenderTexture>(image->getWidth(), image->getHeight());
        if (old && old->restoreImage(*image)) copyPicture(*old, *m_render);
    }
    doEventUndoChanged(CanvasUndoType::Undone);
    return true;
}

void KVCanvas::clearUndo(bool notify) {
    if (m_undoImages) m_undoImages->clear();
    if (notify) doEventUndoChanged(CanvasUndoType::Cleared);
}

void KVCanvas::doEventUndoChanged(CanvasUndoType type) {
    // The call goes through a copy, so a callback may replace itself while it runs.
    if (const UndoCallback callback = m_callbacks.undoChanged) callback(this, type);
}

}  // namespace hollimo
