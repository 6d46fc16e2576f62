/*
 * Keeps the latest constructed application reachable; an older one's destructor leaves the pointer
 * to a newer one alone.
 */
#include "engine/Application.h"

namespace engine {

Application* Application::shared_ = nullptr;

Application::Application() {
    shared_ = this;
}

Application::~Application() {
    if (shared_ == this) shared_ = nullptr;
}

Application* Application::sharedApplication() {
    return shared_;
}

bool Application::run() {
    return applicationDidFinishLaunching();
}

}  // namespace engine
