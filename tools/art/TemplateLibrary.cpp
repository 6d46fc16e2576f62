/*
 * Loads the SVG source of each picture row's template, keyed by name, and later renders rows from
 * that map. Rows sharing a template share one source and differ by the stylesheet built from their
 * own parameters. Loading stops at the first failure, and drawing only looks the map up.
 */
#include "art/TemplateLibrary.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace assettools {

TemplateLibrary::LoadResult TemplateLibrary::load(const std::string& folder,
                                                  const std::vector<AssetRow>& rows) {
    LoadResult result;
    for (const AssetRow& row : rows) {
        if (row.isSound() || result.library.templates_.count(row.picture.name)) continue;
        std::filesystem::path path =
            std::filesystem::absolute(std::filesystem::path(folder) / (row.picture.name + ".svg"));
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A missing file sets the fail state of `in`, but an empty one leaves it good, so the text
        // is tested as well.
        if (!in || text.str().empty()) {
            result.error = "no template " + path.string() + " (for " + row.file + ", line " +
                           std::to_string(row.line) + " of the manifest)";
            return result;
        }
        result.library.templates_[row.picture.name] = {path.string(), text.str()};
    }
    result.ok = true;
    return result;
}

SvgRenderResult TemplateLibrary::draw(const AssetRow& row) const {
    auto found = templates_.find(row.picture.name);
    if (found == templates_.end()) return {false, "no template " + row.picture.name, {}};
    SvgRenderResult drawn = renderSvg(found->second.text, found->second.path,
                                      styleSheetFor(row.picture), row.width, row.height);
    if (!drawn.ok) drawn.error = row.file + ": " + drawn.error;
    return drawn;
}

}  // namespace assettools
