#pragma once
// Where files live: the writable folder the host gives us (settings, saved pictures) and the
// asset folder that pictures and sounds are looked up in by name.
#include <optional>
#include <string>

namespace engine {

class FileUtils {
  public:
    static FileUtils& instance();

    // Sets the writable folder, creating it (and its parents) if missing. The stored path always
    // ends with '/'. Returns false (and logs) when the folder cannot be created; the path is
    // stored anyway so that later writes fail visibly rather than landing somewhere else.
    bool setWritablePath(const std::string& folder);
    // Empty until the host sets it.
    const std::string& writablePath() const { return writablePath_; }

    // The folder that asset names are relative to; stored ending with '/'. Empty means names
    // are used as given.
    void setAssetRoot(const std::string& folder);
    const std::string& assetRoot() const { return assetRoot_; }
    // An absolute name is returned unchanged; anything else is taken inside the asset root.
    std::string fullPathForFilename(const std::string& name) const;

    // True for an existing regular file.
    bool isFileExist(const std::string& path) const;
    // The whole file, or nothing when it cannot be read or is no regular file (a FIFO, a
    // device or a folder is refused unopened, at once).
    std::optional<std::string> readFile(const std::string& path) const;

  private:
    std::string writablePath_;
    std::string assetRoot_;
};

// The pattern of a new folder named `prefix` + "-" + six random characters in the system's
// temporary folder ($TMPDIR, else /tmp), for mkdtemp to fill in.
std::string freshFolderPattern(const std::string& prefix);

// `folder` with a trailing '/' (unchanged when empty or already ending with one).
std::string withTrailingSeparator(std::string folder);

// `path` taken from the working folder as it is now (a trailing '/' stays); unchanged when
// empty, already absolute, or when the working folder is gone. A host hands its paths on in
// this form, so that each means the same wherever it is used.
std::string absolutePath(const std::string& path);

}  // namespace engine
