/*
 * Turns a look's text into checked parameters, and those into CSS. Parsing splits at white space,
 * takes the first word as the template name and fails on the first bad word. The stylesheet step
 * does no checks of its own: it puts names and values straight into selectors and relies on the
 * parser's character rules.
 */
#include "art/TemplateLook.h"

#include <cstdio>
#include <sstream>

namespace assettools {

namespace {

// Shades of a colour parameter, in percent: the shadow tone, the highlight and the outline.
constexpr int kShadeKeep = 75;
// Unlike the two keep values, this is the share of the way from the colour to white.
constexpr int kLightMix = 35;
constexpr int kLineKeep = 55;

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

bool isName(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!isNameChar(c)) return false;
    return true;
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isColour(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    for (size_t i = 1; i < text.size(); ++i)
        if (!isHex(text[i])) return false;
    return true;
}

struct Colour {
    int r, g, b, a;
};

// Needs text that isColour has accepted, since std::stoi throws when it finds no hex digit. The
// offsets 1, 3, 5 and 7 step over the '#'; without an alpha pair the colour is opaque.
Colour parseColour(const std::string& text) {
    auto byte = [&](size_t at) { return std::stoi(text.substr(at, 2), nullptr, 16); };
    return {byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 255};
}

Colour darker(Colour c, int keepPercent) {
    return {c.r * keepPercent / 100, c.g * keepPercent / 100, c.b * keepPercent / 100, c.a};
}

Colour lighter(Colour c, int mixPercent) {
    // Integer division rounds down: 42 mixed at 35 gives 42 + 213 * 35 / 100 = 116. The result
    // stays within 255, so two hex digits hold it.
    auto mix = [mixPercent](int v) { return v + (255 - v) * mixPercent / 100; };
    return {mix(c.r), mix(c.g), mix(c.b), c.a};
}

std::string hex(Colour c) {
    // Exactly '#', six digits and the terminator, which holds while each channel is 0 to 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// Opacity as a fixed decimal, so that the stylesheet reads the same on every machine.
std::string opacity(int alpha) {
    // An alpha of 128 gives 501, written "0.501"; 255 gives "1.000".
    int thousandths = alpha * 1000 / 255;
    char text[16];
    std::snprintf(text, sizeof text, "%d.%03d", thousandths / 1000, thousandths % 1000);
    return text;
}

void colourRule(std::ostringstream& css, const std::string& selector, const char* property,
                Colour c) {
    css << selector << "{" << property << ":" << hex(c) << "!important;";
    // An opaque colour writes no opacity rule, so an opacity set in the template still applies.
    if (c.a != 255) css << property << "-opacity:" << opacity(c.a) << "!important;";
    css << "}\n";
}

}  // namespace

TemplateLookResult parseTemplateLook(const std::string& text) {
    TemplateLookResult result;
    std::istringstream words(text);
    std::string word;
    if (!(words >> word)) return {false, "no template named", {}};
    if (!isName(word)) return {false, "template name '" + word + "' is not a-z, 0-9 and -", {}};
    result.look.name = word;
    while (words >> word) {
        // The split is at the first '='; a second one stays in the value and is refused there, as
        // neither value form allows it.
        size_t equals = word.find('=');
        if (equals == std::string::npos)
            return {false, "parameter '" + word + "' is not name=value", {}};
        TemplateParameter parameter{word.substr(0, equals), word.substr(equals + 1)};
        if (!isName(parameter.name))
            return {false, "parameter name '" + parameter.name + "' is not a-z, 0-9 and -", {}};
        bool colour = parameter.isColour();
        // The leading '#' alone decides which check applies. An empty value counts as a choice and
        // fails isName.
        if (colour ? !isColour(parameter.value) : !isName(parameter.value))
            return {false,
                    "value '" + parameter.value + "' of " + parameter.name +
                        " is neither #rrggbb[aa] nor a-z, 0-9 and -",
                    {}};
        for (const TemplateParameter& earlier : result.look.parameters)
            if (earlier.name == parameter.name)
                return {false, "parameter " + parameter.name + " given twice", {}};
        result.look.parameters.push_back(std::move(parameter));
    }
    result.ok = true;
    return result;
}

std::string styleSheetFor(const TemplateLook& look) {
    std::ostringstream css;
    for (const TemplateParameter& p : look.parameters) {
        if (p.isColour()) {
            Colour c = parseColour(p.value);
            colourRule(css, "." + p.name, "fill", c);
            colourRule(css, "." + p.name + "-shade", "fill", darker(c, kShadeKeep));
            colourRule(css, "." + p.name + "-light", "fill", lighter(c, kLightMix));
            colourRule(css, "." + p.name + "-line", "stroke", darker(c, kLineKeep));
        } else {
            // The hiding rule is the more specific, so an element that another choice rules
            // out stays hidden whatever the order of the parameters.
            std::string chosen = "." + p.name + "-" + p.value;
            // For glyph=sound-on this hides elements of class glyph that lack class
            // glyph-sound-on. The :not() adds its argument's weight, so the selector counts as two
            // classes against one below.
            css << "." << p.name << ":not(" << chosen << "){display:none!important;}\n";
            css << chosen << "{display:inline!important;}\n";
        }
    }
    return css.str();
}

}  // namespace assettools
