/*
 * Holds the look of a brush and hands each setting on to all of its stamp sprites, so that they
 * stay alike. The colour list serves in two ways: for picks at random, or as a ring on which
 * blended steps lead from each colour to the next and from the last back to the first. m_ringPlace
 * is the place on that ring, as a colour's index and a step towards its successor.
 */
#include "framework/media/KVPen.h"

#include "framework/platform/KVUtils.h"

namespace hollimo {

bool KVPen::init(const std::string& brushFile) {
    setAnchorPoint(kAnchorMiddle);
    m_brushFile = brushFile;
    m_stamps = {makeRef<KVPenSprite>()};
    getBrush().initWithFile(brushFile);
    return true;
}

KVPen* KVPen::clone() const {
    auto* pen = create<KVPen>(m_brushFile);
    pen->setPenSize(getPenSize());
    // This has to follow setPenSize, which sets both bounds to the one size.
    pen->setRandomPenSize(m_minSize, m_maxSize);
    pen->setPenColor(getPenColor());
    pen->setPenOpacity(getPenOpacity());
    pen->setPenRotate(getPenRotation());
    pen->setPenBlendMode(getPenBlendMode());
    pen->setDrawStep(m_drawStep);
    return pen;
}

void KVPen::setPenSize(float size) {
    m_minSize = m_maxSize = size;
    for (KVPenSprite* stamp : m_stamps) stamp->setScale(size);
}

void KVPen::setRandomPenSize(float min, float max) {
    m_minSize = min;
    m_maxSize = max;
    // Equal bounds mean a fixed size, which the stamps must then take on as their scale.
    if (min == max) setPenSize(min);
}

int KVPen::getPenTextureSize() const {
    const Size size = getBrush().getContentSize() * getBrush().getScale();
    return static_cast<int>(std::max(size.width, size.height));
}

void KVPen::setDrawStep(float step) {
    // A step of zero or less is ignored and the old one stays.
    if (step > 0) m_drawStep = step;
}

void KVPen::setPenColor(Color3B color) {
    for (KVPenSprite* stamp : m_stamps) stamp->setColor(color);
}

void KVPen::setPenOpacity(uint8_t opacity) {
    for (KVPenSprite* stamp : m_stamps) stamp->setOpacity(opacity);
}

void KVPen::setPenColorArray(std::vector<Color3B> colors) {
    m_colors = std::move(colors);
}

Color3B KVPen::getPenRandomColor() const {
    if (!m_colors.empty()) return m_colors[KVUtils::randomInt(static_cast<int>(m_colors.size()))];
    const auto channel = [] { return static_cast<uint8_t>(KVUtils::randomInt(256)); };
    return {channel(), channel(), channel()};
}

void KVPen::setSmoothPenColorEveryPoint(bool on, int steps) {
    m_smoothColor = on;
    m_smoothSteps = std::max(steps, 0);
    if (on) randomSmoothPenColor();
}

void KVPen::randomSmoothPenColor() {
    m_ringPlace = {KVUtils::randomInt(static_cast<int>(m_colors.size())), KVUtils::randomInt(m_smoothSteps)};
}

Color3B KVPen::getNextSmoothPenColor() {
    if (m_colors.empty()) return kWhite;
    // The step runs from 0 up to and including m_smoothSteps, where the next colour is reached in
    // full. With 4 steps, step 4 of one colour is followed by step 0 of the next, which looks the
    // same. With 0 steps, each call moves on a whole colour.
    if (++m_ringPlace.step > m_smoothSteps) m_ringPlace = {(m_ringPlace.index + 1) % std::ssize(m_colors), 0};
    return getRingColor();
}

void KVPen::setSmoothPenColor(int64_t index, int64_t step) {
    if (m_colors.empty()) return;
    const int64_t count = std::ssize(m_colors);
    index %= count;
    if (m_smoothSteps > 0 && (step > m_smoothSteps || step < -m_smoothSteps)) {
        // Steps beyond one blend carry over into the index. With 3 colours and 4 steps, index 1
        // and step 10 become index 3 and step 2, which wraps below to index 0, halfway to colour
        // 1.
        index += step / m_smoothSteps % count;
        step %= m_smoothSteps;
        if (step <= 0) step += m_smoothSteps;
    }
    // The remainder of a negative number is negative in C++, so the count is added once more: of 3
    // colours, index -1 becomes 2.
    m_ringPlace = {(index % count + count) % count, m_smoothSteps > 0 ? step : 0};
    setPenColor(getRingColor());
}

Color3B KVPen::getRingColor() const {
    const Color3B from = m_colors[m_ringPlace.index % std::ssize(m_colors)];
    const Color3B to = m_colors[(m_ringPlace.index + 1) % std::ssize(m_colors)];
    if (m_smoothSteps == 0) return from;
    const auto mix = [this](int64_t a, int64_t b) {
        // Multiplying before dividing keeps the fraction in whole numbers: from 100 to 200 in 4
        // steps, step 1 gives (400 + 100) / 4 = 125.
        const int64_t mixed = (a * m_smoothSteps + (b - a) * m_ringPlace.step) / m_smoothSteps;
        return static_cast<uint8_t>(std::clamp<int64_t>(mixed, 0, 255));
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

void KVPen::randomPenColor() {
    if (m_smoothColor) {
        // Only the place on the ring changes here; the stamps keep their colour until one is set
        // from it.
        randomSmoothPenColor();
    } else {
        setPenColor(getPenRandomColor());
    }
}

void KVPen::backupPenColor() {
    m_keptColor = getPenColor();
    // The place on the ring is kept along with the colour, so a redrawn stroke can run through the
    // ring from the same point.
    m_keptRingPlace = m_ringPlace;
}

void KVPen::restorePenColor() {
    setPenColor(m_keptColor);
    m_ringPlace = m_keptRingPlace;
}

void KVPen::setPenRotate(float degrees) {
    for (KVPenSprite* stamp : m_stamps) stamp->setRotation(degrees);
}

void KVPen::setRandomPenRotate(bool on, int range) {
    m_randomRotation = on;
    m_rotationRange = std::max(range, 0);
}

void KVPen::setPenBlendMode(BlendFunc blend) {
    for (KVPenSprite* stamp : m_stamps) stamp->setBlendFunc(blend);
}

void KVPen::setAntiAliasTexParameters() {
    if (Texture* texture = getBrush().getTexture()) texture->setSmooth(true);
}

}  // namespace hollimo
