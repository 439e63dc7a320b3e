/*
 * Ties the P052 page to its game number through PLoader.
 */
#include "game/minigames/test/P052.h"

#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P052>(GameNumber::QRTTest);

}  // namespace
}  // namespace hollimo
