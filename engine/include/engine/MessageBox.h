#pragma once
// A message box with a text and a title, shown by whatever the host sets up.
#include <functional>
#include <string>

namespace engine {

using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;

// No handler (the default, or an empty one) logs the message instead.
void setMessageBoxHandler(MessageBoxHandler handler);
void messageBox(const std::string& text, const std::string& title);

}  // namespace engine
