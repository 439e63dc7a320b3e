/*
 * Makes a texture drawable by attaching it to a framebuffer, with a depth and stencil buffer on
 * request. The texture comes first, since its size and name go into the framebuffer, and a target
 * counts as made only once GL calls the framebuffer complete.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One packed buffer serves both attachment points. It goes to whichever framebuffer is bound at
// the time.
GLuint attachDepthStencil(int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8_OES, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

RenderTarget::~RenderTarget() {
    // GL ignores the name 0, so this also suits a target without a depth buffer or one whose
    // `init` failed early.
    glDeleteFramebuffers(1, &m_framebuffer);
    glDeleteRenderbuffers(1, &m_depthStencil);
}

bool RenderTarget::init(int width, int height, DepthStencil depthStencil) {
    m_texture = makeRef<Texture>(width, height);
    if (m_texture && makeFramebuffer(depthStencil)) return true;
    logError("Can't make a render target of %d x %d pixels", width, height);
    return false;
}

bool RenderTarget::makeFramebuffer(DepthStencil depthStencil) {
    GLint previous = 0;
    // The earlier binding is put back below, so that making a target amid other drawing doesn't
    // divert that drawing.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->getName(), 0);
    if (depthStencil == DepthStencil::Depth24Stencil8) {
        m_depthStencil = attachDepthStencil(m_texture->getWidth(), m_texture->getHeight());
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return complete;
}

}  // namespace engine
