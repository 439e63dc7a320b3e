/*
 * Mixes two pictures of equal size byte by byte into a work image and uploads that to a single
 * texture. init has to succeed before setProgress is called.
 */
#include "game/minigames/p001/FoamBlend.h"

#include <algorithm>
#include <cmath>

namespace hollimo {
namespace {

/// Premultiplied, so that the colour of clear pixels doesn't darken the mix.
RefPtr<Image> readPicture(const std::string& file) {
    RefPtr<Image> image = makeRef<Image>(file);
    if (image) image->convertAlpha(true);
    return image;
}

}  // namespace

bool FoamBlend::init(const std::string& from, const std::string& to) {
    m_to = readPicture(to);
    if (!m_to) return false;
    m_from = readPicture(from);
    // With both ends the same, each mix yields the last picture, and buffers of unequal size are
    // never paired.
    if (!m_from || m_from->getWidth() != m_to->getWidth() || m_from->getHeight() != m_to->getHeight()) m_from = m_to;
    m_work = m_from->clone();
    m_texture = create<Texture>(*m_work);
    return m_texture != nullptr;
}

void FoamBlend::setProgress(float progress) {
    // A quarter of the way from 100 to 200 gives 125; fractions are cut off.
    const auto mix = [progress](float from, float to) { return static_cast<uint8_t>(std::lerp(from, to, progress)); };
    std::ranges::transform(m_from->getData(), m_to->getData(), m_work->getData().begin(), mix);
    m_texture->replacePixels(*m_work);
}

}  // namespace hollimo
