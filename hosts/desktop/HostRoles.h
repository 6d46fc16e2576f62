#pragma once
// What this host does for each host method the core calls: it shows it over the game (more
// button, advertisement card, notices) and prints a console line `host: <method> [<text>]`.
// Its share sheet "closes" when its notice goes; the host then reports the share done.
#include <memory>
#include <ostream>
#include <string>

#include "desktop/HostOverlay.h"
#include "engine/JniServices.h"

namespace desktop {

class HostRoles {
  public:
    HostRoles(HostOverlay& overlay, std::ostream& console);

    // Every host method the core looks up, answered by this host.
    std::shared_ptr<engine::JniTableBackend> methodTable();
    // The engine's message box.
    void messageBox(const std::string& text, const std::string& title);
    // A line on the console and a notice on screen.
    void tell(const std::string& consoleLine, const std::string& noticeText);
    // One host frame has passed; true when the share sheet closed with it.
    bool tick();
    bool shareSheetOpen() const { return shareFramesLeft_ > 0; }

  private:
    void call(const std::string& method, const std::string& argument);

    HostOverlay& overlay_;
    std::ostream& console_;
    int shareFramesLeft_ = 0;
};

}  // namespace desktop
