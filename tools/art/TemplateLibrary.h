#pragma once
// The SVG templates a manifest's pictures name, read once from their folder, and the drawing of
// one picture from its row.
#include <map>
#include <string>
#include <vector>

#include "AssetManifest.h"
#include "art/SvgRender.h"

namespace assettools {

class TemplateLibrary {
  public:
    struct LoadResult;
    // Reads every template that `rows` name from `folder`; the error names the first one
    // missing or unreadable, and the rows that want it.
    [[nodiscard]] static LoadResult load(const std::string& folder,
                                         const std::vector<AssetRow>& rows);

    // The picture of a picture row at the manifest's size. Safe to call from several threads.
    [[nodiscard]] SvgRenderResult draw(const AssetRow& row) const;

  private:
    struct Source {
        std::string path;
        std::string text;
    };
    std::map<std::string, Source> templates_;
};

struct TemplateLibrary::LoadResult {
    bool ok = false;
    std::string error;
    TemplateLibrary library;
};

}  // namespace assettools
