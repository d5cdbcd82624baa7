#pragma once

#include <jni.h>

#include "platform/bridge.h"

namespace velor {

/// The bridge on a phone: each call is a static void method of the app's main Java class, and that class calls back
/// through the exported native functions. They carry no context, so only one JavaBridge may exist at a time.
class JavaBridge : public Bridge {
public:
    JavaBridge(JavaVM& vm, PostToMain post);
    ~JavaBridge() override;

private:
    void call(const HostCall& request) override;

    JavaVM& vm_;
};

}  // namespace velor
