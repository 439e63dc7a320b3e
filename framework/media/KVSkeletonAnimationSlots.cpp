/*
 * Swaps, repaints and fades the pictures on the skeleton's slots. `setSlotTexture` builds a
 * one-region atlas and an attachment for this node alone; the slot gets a plain pointer while
 * `m_slotTextures` owns both, so a slot must let go of such a picture before its record is erased.
 * `setSlotAttachmentTexture` instead writes pixels into the atlas page. Fades are records in
 * `m_fades`, which `updateFades` steps and drops once they reach their target.
 */
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Image.h"
#include "engine/skeleton/NamedTextures.h"
#include "framework/media/KVSkeletonAnimation.h"

namespace hollimo {

using namespace skeletal;

namespace {

// Must equal the region name spelled out in the text of `makeSlotAtlas`, because `setSlotTexture`
// looks the region up by this constant.
constexpr const char* kSlotRegion = "kvattachment";

/// An atlas whose one region is the whole picture. A negative original height turns the picture upside down.
RefPtr<Atlas> makeSlotAtlas(const std::string& file, const std::string& pixelFormat, Size size, bool flipY) {
    const auto [width, height] = size;
    const std::string text =
        "\n" + file + "\nformat: " + pixelFormat +
        "\nfilter: Linear,Linear\nrepeat: none\nkvattachment\n  rotate: false\n  xy: 0, 0\n" +
        format("  size: %f, %f\n", width, height) + format("  orig: %f, %f\n", width, flipY ? -height : height) +
        (flipY ? format("  offset: 0, %f\n  index: -1\n", -height) : "  offset: 0, 0\n  index: -1\n");
    std::string error;
    return Atlas::parse(text, "", error);
}

RefPtr<Image> turnedAnticlockwise(const Image& image) {
    auto turned = makeRef<Image>(image.getHeight(), image.getWidth());
    turned->setPremultiplied(image.isPremultiplied());
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            // Width and height change places: a 3 x 2 picture becomes 2 x 3, its pixel (2, 0)
            // lands at (0, 0) and its pixel (0, 0) at (0, 2).
            turned->setPixel(y, image.getWidth() - 1 - x, image.getPixel(x, y));
        }
    }
    return turned;
}

bool repaint(const AtlasRegion& region, const Image& image) {
    Texture* texture = region.page->getTexture();
    if (!texture || region.size.isEmpty() || Size{image.getWidth(), image.getHeight()} != region.size) {
        logWarning("%s: a picture of %d x %d does not fit a region of %g x %g", region.page->getFile().c_str(),
                   image.getWidth(), image.getHeight(), region.size.width, region.size.height);
        return false;
    }
    const auto x = static_cast<int>(region.position.x);
    const auto y = static_cast<int>(region.position.y);
    // The region's size is that of the upright picture. One of 30 x 20 passes the check above, and
    // a rotated region then receives it as 20 x 30 pixels.
    return region.rotated ? texture->replacePixels(*turnedAnticlockwise(image), x, y)
                          : texture->replacePixels(image, x, y);
}

}  // namespace

void KVSkeletonAnimation::setSlotTexture(const std::string& slotName, const std::string& file,
                                         const std::string& pixelFormat, bool flipY) {
    Slot* slot = findSlot(slotName);
    const Texture* texture = slot ? NamedTextures::instance().findOrLoad(file) : nullptr;
    if (!texture) {
        return;
    }
    const RefPtr<Atlas> atlas = makeSlotAtlas(file, pixelFormat, texture->getContentSize(), flipY);
    const AtlasRegion* region = atlas ? atlas->findRegion(kSlotRegion) : nullptr;
    if (!region) {
        return;
    }
    atlas->fetchTextures();

    // The model may be the picture that is being replaced, so that one goes last.
    const Attachment* model = findRegionAttachment(slot, slot->getData().attachmentName);
    // With a model, the new picture takes over its placement and size, whatever its own pixel size
    // is. Without one it gets a default placement and the region's size.
    auto attachment = Attachment::makeRegion(kSlotRegion, *region, model ? model->placement : Placement{},
                                             model ? model->size : region->size);
    slot->setAttachment(attachment.get());
    m_slotTextures[slot] = {atlas, std::move(attachment)};
}

void KVSkeletonAnimation::setSlotTexture(const std::string& slot, Texture* texture, bool flipY) {
    constexpr const char* kKey = "_slotTextureKey_";
    if (texture) {
        // The other overload finds textures by name, so the key has to stay registered until it
        // returns. The key is the same for every call and is freed at once for the next.
        NamedTextures::instance().add(kKey, texture);
        setSlotTexture(slot, kKey, "RGBA8888", flipY);
        NamedTextures::instance().remove(kKey);
    }
}

void KVSkeletonAnimation::clearSlotTexture(const std::string& slotName) {
    if (Slot* slot = findSlot(slotName)) {
        slot->setAttachment(nullptr);
        m_slotTextures.erase(slot);
    }
}

void KVSkeletonAnimation::disposeSlotAttachment(Slot* slot) {
    const auto record = m_slotTextures.find(slot);
    // Something else may have changed the slot's attachment since; then both the slot and the
    // record are left alone. A null slot has no record, so it is not dereferenced.
    if (record != m_slotTextures.end() && record->second.attachment.get() == slot->getAttachment()) {
        slot->setAttachment(nullptr);
        m_slotTextures.erase(record);
    }
}

bool KVSkeletonAnimation::setSlotAttachmentTexture(const std::string& slotName, const std::string& attachmentName,
                                                   const Image* image) {
    const Slot* slot = findSlot(slotName);
    const Attachment* attachment = slot ? findAttachment(*slot, attachmentName) : nullptr;
    if (!attachment || !attachment->hasPicture()) {
        return false;
    }
    const AtlasRegion& region = *attachment->region;
    if (image) {
        return repaint(region, *image);
    }
    // A blank picture made to the region's own size meets the size check in `repaint`, so erasing
    // takes the same path as painting.
    const auto blank = makeRef<Image>(static_cast<int>(region.size.width), static_cast<int>(region.size.height));
    return blank && repaint(region, *blank);
}

bool KVSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const std::string& file) {
    const auto image = makeRef<Image>(file);
    return image && setSlotAttachmentTexture(slot, attachment, image.get());
}

bool KVSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& file) {
    return setSlotAttachmentTexture(slot, "", file);
}

/// The named attachment, else the one that the slot shows, else that of its setup pose.
const Attachment* KVSkeletonAnimation::findAttachment(const Slot& slot, const std::string& name) const {
    if (const Attachment* named = getSkeleton().findAttachment(slot, name)) {
        return named;
    }
    return slot.getAttachment() ? slot.getAttachment()
                                : getSkeleton().findAttachment(slot, slot.getData().attachmentName);
}

// Takes a null slot, so the result of `findSlot` can be passed on unchecked. An attachment of any
// kind but Region gives null, even when it has a picture that `setSlotAttachmentTexture` could
// repaint.
const Attachment* KVSkeletonAnimation::findRegionAttachment(const Slot* slot, const std::string& name) const {
    const Attachment* attachment = slot ? findAttachment(*slot, name) : nullptr;
    return attachment && attachment->kind == Attachment::Kind::Region ? attachment : nullptr;
}

void KVSkeletonAnimation::setSlotOpacity(const std::string& slotName, uint8_t opacity) {
    if (Slot* slot = findSlot(slotName)) {
        // A running fade is not stopped; its next step starts from this value.
        slot->color.a = opacity / 255.F;
    }
}

uint8_t KVSkeletonAnimation::getSlotOpacity(const std::string& slotName) {
    const Slot* slot = findSlot(slotName);
    return slot ? toColor4B(slot->color).a : 255;
}

void KVSkeletonAnimation::slotFadeTo(const std::string& slotName, float duration, uint8_t opacity) {
    Slot* slot = findSlot(slotName);
    if (!slot || duration <= 0 || opacity == getSlotOpacity(slotName)) {
        return;
    }
    // Removing the old fade first keeps it to one per slot, so two rates never pull at the same
    // alpha.
    stopSlotFadeTo(slot);
    const float target = opacity / 255.F;
    // Going from 255 to 51 in 2 seconds gives a target of 0.2 and a rate of (0.2 - 1) / 2 = -0.4
    // per second.
    m_fades.push_back({slot, (target - slot->color.a) / duration, target});
}

void KVSkeletonAnimation::stopSlotFadeTo(const Slot* slot) {
    std::erase_if(m_fades, [slot](const Fade& fade) { return fade.slot == slot; });
}

void KVSkeletonAnimation::updateFades(float seconds) {
    if (seconds <= 0) {
        return;
    }
    for (const Fade& fade : m_fades) {
        const float alpha = fade.slot->color.a + fade.changePerSecond * seconds;
        // The sign of the rate tells which side to clamp. At -0.4 per second towards 0.2, a step
        // of half a second from 0.3 would reach 0.1, and `max` lifts it to 0.2.
        fade.slot->color.a = fade.changePerSecond > 0 ? std::min(alpha, fade.target) : std::max(alpha, fade.target);
    }
    // Exact comparison works here because the clamp assigns the target itself.
    std::erase_if(m_fades, [](const Fade& fade) { return fade.slot->color.a == fade.target; });
}

}  // namespace hollimo
