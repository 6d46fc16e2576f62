/*
 * Passes message boxes to the handler that was set, or writes title and text to the log while
 * there is none.
 */
#include "engine/MessageBox.h"

#include "engine/Log.h"

namespace engine {
namespace {

MessageBoxHandler& handler() {
    static MessageBoxHandler current;
    return current;
}

}  // namespace

void setMessageBoxHandler(MessageBoxHandler newHandler) {
    handler() = std::move(newHandler);
}

void messageBox(const std::string& text, const std::string& title) {
    if (handler())
        handler()(text, title);
    else
        log("message box: %s | %s", title.c_str(), text.c_str());
}

}  // namespace engine
