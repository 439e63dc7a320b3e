#pragma once

#include "engine/io/FileUtils.h"
#include "framework/platform/ZVDecryptFileUtils.h"

namespace hollimo {

/// The engine's file utilities, with a whole-file data read that unscrambles.
class ZVDecryptFileUtilsImpl final : public FileUtils, public ZVDecryptFileUtils {
public:
    Data getDataFromFile(const std::string& name) const override {
        Data data = FileUtils::getDataFromFile(name);
        decryptData(data);
        return data;
    }

    FileUtils* getFileUtilsInstance() override { return this; }
};

}  // namespace hollimo
