#pragma once
// Draws an SVG document with librsvg into an RGBA picture of a given size, with a stylesheet
// applied over the document's own styles. The same document, stylesheet and size give the
// same pixels on every run.
#include <string>

#include "engine/Image.h"

namespace assettools {

struct SvgRenderResult {
    bool ok = false;
    std::string error;
    engine::Image image;
};

// `baseFile` names the document's own path, for its relative references and for messages.
[[nodiscard]] SvgRenderResult renderSvg(const std::string& svg, const std::string& baseFile,
                                        const std::string& styleSheet, int width, int height);

}  // namespace assettools
