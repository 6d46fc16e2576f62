/*
 * Puts a line together from the Director's frame count, the kind and the escaped details, then
 * flushes it.
 */
#include "replay/Trace.h"

#include "engine/Director.h"

namespace replay {

void Trace::write(std::string_view kind, std::string_view details) {
    out_ << engine::Director::instance().framesRun() << ' ' << kind;
    // Without details the line ends right after its kind.
    if (!details.empty()) {
        out_ << ' ';
        for (char c : details) {
            if (c == '\n')
                out_ << "\\n";
            else if (c == '\r')
                out_ << "\\r";
            else
                out_ << c;
        }
    }
    out_ << '\n';
    out_.flush();
}

}  // namespace replay
