#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/ui/Label.h"

namespace platform::sdl {

// The faces text is drawn in. A label names its face (body or display); Persian letters and
// emoji inside it switch to faces of their own, run by run.
enum class FontSlot { BODY, BODY_BOLD, DISPLAY, PERSIAN, PERSIAN_BOLD, EMOJI, COUNT };

// Display-order text cut into pieces drawn by one face each, in order, left to right.
struct FontRun {
    std::string text;
    FontSlot slot = FontSlot::BODY;
};

// Vertical measures of a text's lines in output pixels (a Persian run's as far as its letters
// reach): the same for every line of one text, so lines stack evenly whatever faces each holds.
struct LineMetrics {
    int ascent = 0;
    int descent = 0;  // below the baseline, positive
    int gap = 0;      // between one line's descent and the next one's ascent
    int Height() const { return ascent + descent; }
    // `lines` lines stacked.
    int Stacked(size_t lines) const {
        const int n = static_cast<int>(std::max<size_t>(1, lines));
        return n * Height() + (n - 1) * gap;
    }
};

// Every font file of the game, found and checked once, opened at the pixel sizes asked for.
class SdlFonts {
  public:
    SdlFonts() = default;
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    // Looks up each face in <assets>/fonts/<file>, then in the system's font folders; a file is
    // taken only when it opens and draws a letter of its script, so a damaged copy gives way to
    // the next one. False when no face at all was found: text then draws nothing.
    bool Load(const std::string& assetsDir,
              const std::vector<std::string>& systemFolders = SystemFolders());
    // Debian's font folders, each ending in "/".
    static std::vector<std::string> SystemFolders();
    // The first of the candidate files of `file` that opens and draws `probe`; "" when none.
    static std::string FindWorkingFile(const std::string& assetsDir, const std::string& file,
                                       const std::string& probe,
                                       const std::vector<std::string>& systemFolders);
    // The body face (DejaVu Sans, or its bold), checked the same way; "" when none.
    static std::string FindFontFile(const std::string& assetsDir, bool bold);
    // The display face (Comfortaa Bold), checked the same way; "" when none.
    static std::string FindDisplayFile(const std::string& assetsDir);

    bool Any() const;
    bool Has(FontSlot slot) const;
    const std::string& Path(FontSlot slot) const;

    std::vector<FontRun> Runs(const std::string& line, FontFace face, bool bold);
    LineMetrics Metrics(const std::string& text, FontFace face, bool bold, int pixelSize);
    int Width(const std::string& line, FontFace face, bool bold, int pixelSize);
    // One line on a transparent sheet `metrics` tall, the baseline at metrics.ascent; null when
    // nothing in it draws.
    SDL_Surface* RenderLine(const std::string& line, FontFace face, bool bold, int pixelSize,
                            SDL_Color color, const LineMetrics& metrics);

  private:
    struct File {
        std::string path;
        std::vector<char> data;  // opened from memory at every size; the emoji face from its path
    };
    // The file a slot draws with (null: none), made bold when it stands in for a bold face.
    struct Choice {
        const File* file = nullptr;
        bool synthBold = false;
    };
    static size_t Index(FontSlot slot) { return static_cast<size_t>(slot); }
    FontSlot Primary(FontFace face, bool bold) const;
    FontSlot PersianSlot(FontFace face, bool bold) const;
    // Opened at pixelSize (the emoji face has one bitmap size and ignores it); null on failure.
    TTF_Font* Open(FontSlot slot, int pixelSize);
    bool Provides(FontSlot slot, char32_t cp);
    // How much the emoji face's bitmaps are scaled to sit in text of pixelSize.
    float EmojiScale(int pixelSize);
    // A run's measures; `gap` is only set by a Persian run measured by its letters.
    void RunMetrics(FontSlot slot, int pixelSize, const std::string& run, LineMetrics* m);
    // How far the letters of a Persian run reach above and below the baseline; false when the
    // run holds a mark or the face cannot say.
    bool PersianInk(FontSlot slot, int pixelSize, const std::string& run, LineMetrics* m);

    // FindWorkingFile that also hands over the file's bytes when `keep` is given.
    static std::string FindWorking(const std::string& assetsDir, const std::string& file,
                                   const std::string& probe,
                                   const std::vector<std::string>& systemFolders,
                                   std::vector<char>* keep);

    using Files = std::array<File, static_cast<size_t>(FontSlot::COUNT)>;
    using Flags = std::array<bool, static_cast<size_t>(FontSlot::COUNT)>;
    // The slot's own file, looked for on first use; empty when there is none.
    const File& Own(FontSlot slot) const;
    // The face a slot draws with: its own file or its stand-in.
    Choice Face(FontSlot slot) const;

    // Faces are found on first use (mutable: a lookup may be what finds one).
    mutable Files own_;
    mutable std::array<Choice, static_cast<size_t>(FontSlot::COUNT)> faces_;
    mutable Flags ownChecked_{}, checked_{};
    std::string assets_;
    std::vector<std::string> folders_;
    std::map<std::pair<FontSlot, int>, TTF_Font*> open_;
};

}  // namespace platform::sdl
