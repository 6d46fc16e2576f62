#pragma once
// The fresh empty data folder of a replay run without --data, under $TMPDIR (else /tmp): it
// goes when the run ends, however it ends (normally, by an exception, a crash or an interrupt),
// unless it is to be kept.
#include <memory>
#include <string>

namespace replay {

// Said, with the folder, when a kept folder stays at the end of a run.
inline constexpr const char* kKeptFolderMessage = "replay: the data folder stays at ";

class FreshFolder {
  public:
    // Null when no folder can be made.
    static std::unique_ptr<FreshFolder> make(bool keep);
    ~FreshFolder();  // removes it unless kept
    FreshFolder(const FreshFolder&) = delete;
    FreshFolder& operator=(const FreshFolder&) = delete;

    const std::string& path() const { return path_; }
    bool kept() const { return keep_; }

  private:
    FreshFolder(std::string path, bool keep);

    std::string path_;
    bool keep_;
};

// For a signal handler: removes the fresh folder of the run under way with calls that are safe
// there, or says where it stays when kept. The game writes only files into its data folder.
void settleFreshFolderInSignal();

}  // namespace replay
