// The asset manifest: any text gives rows that hold only sane pictures and sounds, or an
// error, never a half-filled result.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AssetManifest.h"
#include "FuzzExpect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    // Built from pointer and size, so NUL bytes inside the input reach the parser too.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const assettools::ManifestResult result = assettools::parseManifest(text);
    if (!result.ok) {
        fuzz::expect(!result.error.empty(), "a refused manifest says why");
        return 0;
    }
    fuzz::expect(!result.rows.empty(), "an accepted manifest lists files");
    // Starting at 0 makes the first row's line at least 1, and the strict comparison below also
    // refuses two rows from one line: 3 then 5 passes, 3 then 3 stops the run.
    int lastLine = 0;
    for (const assettools::AssetRow& row : result.rows) {
        fuzz::expect(row.line > lastLine, "rows keep their lines' order");
        lastLine = row.line;
        fuzz::expect(!row.file.empty() && row.file.find('/') == std::string::npos,
                     "a file name is one name");
        // The row's own idea of being a sound has to agree with what its file name says, in both
        // directions.
        fuzz::expect(row.isSound() == assettools::isSoundFile(row.file),
                     "only sounds have no size");
        if (!row.isSound()) fuzz::expect(row.width > 0 && row.height > 0, "a picture has a size");
        fuzz::expect(!row.usedBy.empty(), "every file is used somewhere");
    }
    return 0;
}
