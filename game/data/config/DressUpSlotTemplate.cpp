/*
 * Supplies the fixed table that turns a kind of clothing, such as "man:coat", into skeleton slot
 * names. InitData hands the row builder, not finished rows, to the shared table template, so the
 * rows are built only if the template calls for them.
 */
#include "game/data/config/DressUpSlotTemplate.h"

namespace hollimo {
namespace {

// The values follow the field order Key, Slots, MessSlots, Id. Each name in MessSlots also stands
// in the same row's Slots: "man:pants" lists seven slots and repeats "kuzi" and "yupao".
std::vector<DressUpSlotTemplate> makeRows() {
    return {
        {"man:hair", "fa:fa-h", "", "0"},
        {"man:hat_glass", "maozi:yanjing", "", "1"},
        {"man:coat", "yi:xiuzi-r:xiuzi-l:xiuzi-lx:xiuzi-rx", "yi", "2"},
        {"man:pants", "kutou:kuzi:kuzi-l:kuzi-r:kuzi-lx:kuzi-rx:yupao", "kuzi:yupao", "3"},
        {"man:shoes", "xie-l:xie-r", "xie-l:xie-r", "4"},
        {"wman:hair",
         "fa-er-l:fa-er-r:fa-hou:fa-mawei2-l:fa-mawei2-r:fa-mawei-l:fa-mawei-r:fa-qian:fa-zhong:heichangzhi", "", "5"},
        {"wman:hat_glass", "maozi:toujin", "", "6"},
        {"wman:coat",
         "shoushi:xianglian:xiuzi-l:xiuzi-l-1:xiuzi-r:xiuzi-r-1:yi:yi-s:hudiejie:xiuzi-lx:xiuzi-rx:yi-hh:yi-ss",
         "yi:yi-s:xiuzi-l-1:xiuzi-r-1", "7"},
        {"wman:pants", "kuzi:qunzi:qunzi-h:wazi-l:wazi-r", "kuzi:qunzi:wazi-l:wazi-r", "8"},
        {"wman:shoes", "xie-l:xie-r", "xie-l:xie-r", "9"},
    };
}

}  // namespace

void DressUpSlotTemplate::InitData() {
    ConfigDataTemplate<DressUpSlotTemplate>::rebuildIfStale(makeRows);
}

}  // namespace hollimo
