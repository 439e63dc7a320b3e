#pragma once

#include <string>

#include <jni.h>

#include "framework/platform/Platform.h"

namespace hollimo {

/// The bridge's other end in a Java VM: three static methods of the class kv.utils.KVUtils. The library puts it in
/// place by itself when a VM loads it.
///
/// A method that is missing or throws has done nothing and answered an empty text.
class JavaPlatform final : public Platform {
public:
    explicit JavaPlatform(JavaVM* vm) : m_vm(vm) {}

    void perform(PlatformAction action, const std::string& data) override;
    void performWithCallback(PlatformAction action, int tag, const std::string& data) override;
    std::string ask(PlatformAction action, const std::string& data) override;

private:
    JavaVM* m_vm;
};

}  // namespace hollimo
