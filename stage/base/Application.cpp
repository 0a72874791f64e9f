/*
 * Keeps one process-wide pointer, set by the constructor.
 */
#include "stage/base/Application.h"

namespace stage {
namespace {

Application*& sharedSlot() {
    static Application* app = nullptr;
    return app;
}

}  // namespace

Application::Application() { sharedSlot() = this; }

Application::~Application() {
    // Destroying an older application must not clear the pointer to a newer one.
    if (sharedSlot() == this) sharedSlot() = nullptr;
}

Application* Application::shared() { return sharedSlot(); }

}  // namespace stage
