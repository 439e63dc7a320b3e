#pragma once

#include "engine/scene/Node.h"
#include "framework/Namespace.h"

namespace hollimo {

/// Gives a node class a protected node: a holder for parts of its own look, such as a background or a title, which
/// is drawn right after the node itself but is none of its children and so outlasts whatever happens to those.
template <class Owner>
class WithProtectedNode : public Owner {
public:
    WithProtectedNode() {
        Owner::setCascadeColorEnabled(true);
        Owner::setCascadeOpacityEnabled(true);
    }

    ~WithProtectedNode() override {
        if (m_protected) m_protected->setParent(nullptr);
    }

    bool hasProtectedNode() const { return m_protected; }

    /// Made on first use.
    Node* getProtectedNode() {
        if (!m_protected) makeProtectedNode();
        return m_protected;
    }

    void onEnter() override {
        Owner::onEnter();
        if (m_protected && this->isRunning() && !m_protected->isRunning()) m_protected->onEnter();
    }

    void onEnterTransitionDidFinish() override {
        Owner::onEnterTransitionDidFinish();
        if (m_protected) m_protected->onEnterTransitionDidFinish();
    }

    void onExitTransitionDidStart() override {
        Owner::onExitTransitionDidStart();
        if (m_protected) m_protected->onExitTransitionDidStart();
    }

    void onExit() override {
        Owner::onExit();
        if (m_protected && m_protected->isRunning()) m_protected->onExit();
    }

    void cleanup() override {
        Owner::cleanup();
        if (m_protected) m_protected->cleanup();
    }

    void setCameraMask(uint16_t mask, bool applyToChildren = true) override {
        Owner::setCameraMask(mask, applyToChildren);
        if (m_protected) m_protected->setCameraMask(mask, applyToChildren);
    }

    void setCascadeColorEnabled(bool enabled) override {
        Owner::setCascadeColorEnabled(enabled);
        passOnLook();
    }

    void setCascadeOpacityEnabled(bool enabled) override {
        Owner::setCascadeOpacityEnabled(enabled);
        passOnLook();
    }

    void visit(Renderer& renderer, const Mat4& parentToWorld) override {
        if (!m_protected || this->isSeenByCamera()) Owner::visit(renderer, parentToWorld);
    }

    void draw(Renderer& renderer, const Mat4& toWorld) override {
        Owner::draw(renderer, toWorld);
        if (m_protected) m_protected->visit(renderer, toWorld);
    }

protected:
    void onDisplayedColorChanged() override {
        Owner::onDisplayedColorChanged();
        passOnLook();
    }

private:
    void makeProtectedNode() {
        m_protected = makeRef<Node>();
        m_protected->setCascadeColorEnabled(true);
        m_protected->setCascadeOpacityEnabled(true);
        m_protected->setParent(this);
        passOnLook();
        if (this->isRunning()) m_protected->onEnter();
    }

    void passOnLook() {
        if (!m_protected) return;
        m_protected->updateDisplayedColor(this->isCascadeColorEnabled() ? this->getDisplayedColor() : kWhite);
        m_protected->updateDisplayedOpacity(this->isCascadeOpacityEnabled() ? this->getDisplayedOpacity() : 255);
    }

    RefPtr<Node> m_protected;
};

}  // namespace hollimo
