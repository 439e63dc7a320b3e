/*
 * Ties the P053 page to its game number through PLoader.
 */
#include "game/minigames/test/P053.h"

#include "game/shell/pages/PLoader.h"

namespace hollimo {
namespace {

const PLoader kLoader = PLoader::of<P053>(GameNumber::GNTest);

}  // namespace
}  // namespace hollimo
