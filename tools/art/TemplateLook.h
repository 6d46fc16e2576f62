#pragma once
// A picture's `look` in the manifest: the SVG template that draws it and its parameters, e.g.
// "button-round glyph=sound-on fill=#2a9d8f". A parameter is a colour (`#rrggbb` or
// `#rrggbbaa`) or a choice (lower-case letters, digits and dashes); the stylesheet made from
// them sets the template's colour classes and picks its variants (assets/templates/README.md).
#include <string>
#include <vector>

namespace assettools {

struct TemplateParameter {
    std::string name;
    std::string value;
    bool isColour() const { return !value.empty() && value[0] == '#'; }
};

struct TemplateLook {
    std::string name;  // the template's file name without ".svg"
    std::vector<TemplateParameter> parameters;
};

struct TemplateLookResult {
    bool ok = false;
    std::string error;
    TemplateLook look;
};

[[nodiscard]] TemplateLookResult parseTemplateLook(const std::string& text);

// The CSS that librsvg applies over the template for these parameters.
std::string styleSheetFor(const TemplateLook& look);

}  // namespace assettools
