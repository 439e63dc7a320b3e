/*
 * Builds the store keys in steps: the role key is the root, the level key extends it directly, and
 * the clothes and position keys extend the dress key. The records use the same functions to read
 * and to write, which keeps both sides in agreement.
 */
#pragma once

#include <string>

#include "game/data/Singleton.h"

namespace hollimo {

/// The store keys of the performers' progress, such as "Role002_Dress_Coat". Saved games rely on every letter.
class RoleDataUtil : public Singleton<RoleDataUtil> {
public:
    // Root of all the keys below: role 2 gives "Role002". Any change here would leave every saved
    // value unfound.
    static std::string getRoleKey(int role) { return "Role" + to3Number(role); }
    static std::string getLevelNumberKey(int role) { return getRoleKey(role) + "_LvNumber"; }

    static std::string getDressKey(int role) { return getRoleKey(role) + "_Dress"; }
    static std::string getHairKey(int role) { return getDressKey(role) + "_Hair"; }
    static std::string getHatKey(int role) { return getDressKey(role) + "_Hat"; }
    static std::string getGlassKey(int role) { return getDressKey(role) + "_Glass"; }
    static std::string getCoatKey(int role) { return getDressKey(role) + "_Coat"; }
    static std::string getPantsKey(int role) { return getDressKey(role) + "_Pants"; }
    static std::string getShoesKey(int role) { return getDressKey(role) + "_Shoes"; }

    // The position keys contain the dress part as well, as in "Role002_Dress_PosX".
    static std::string getPosUsefulKey(int role) { return getDressKey(role) + "_PosUseful"; }
    static std::string getPosXKey(int role) { return getDressKey(role) + "_PosX"; }
    static std::string getPosYKey(int role) { return getDressKey(role) + "_PosY"; }
};

}  // namespace hollimo
