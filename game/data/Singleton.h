#pragma once

#include "game/data/ToNumberComplete.h"

namespace hollimo {

/// Gives T one shared object, made on first use and never freed, so that it is valid until the very end.
template <class T>
class Singleton : public ToNumberComplete {
public:
    static T* getInstance() {
        if (!_instance) _instance = new T;
        return _instance;
    }

private:
    static inline T* _instance = nullptr;
};

}  // namespace hollimo
