// One PNG of thumbnails, each captioned with its file's name, from the gallery's screenshots:
//   contact_sheet OUT.png SHOT.png...
// The captions are drawn in the free font the placeholder pack bundles.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kThumbWidth = 192, kThumbHeight = 256;   // a quarter of the canvas
// A cell is one thumbnail, its caption below and one gap: 200 wide and 286 high.
constexpr int kCaptionHeight = 22, kGap = 8, kColumns = 8;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

struct FontClose {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

// Starts the libraries as it is constructed, stopping at the first that fails, and shuts them down
// when it goes out of scope, whichever way main returns.
struct Libraries {
    bool ok = SDL_Init(0) == 0 && TTF_Init() == 0 && (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    ~Libraries() {
        IMG_Quit();
        TTF_Quit();
        SDL_Quit();
    }
};

// The caption, shortened from the end until it fits under its thumbnail.
Surface caption(TTF_Font* font, std::string text) {
    SDL_Color ink{230, 230, 230, 255};
    // A pass drops four bytes and adds two dots, so from the second pass on it removes the old
    // dots and two more characters: "abcdefgh" becomes "abcd..", then "ab..". At four bytes it
    // stops, whatever the width, so the loop ends.
    for (;;) {
        int w = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
        if (w <= kThumbWidth || text.size() <= 4) break;
        text = text.substr(0, text.size() - 4) + "..";
    }
    return Surface(TTF_RenderUTF8_Blended(font, text.c_str(), ink));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png SHOT.png...\n");
        return 2;
    }
    // Declared before the font and the surfaces: locals are destroyed in reverse order, so those
    // are freed while the libraries still run.
    Libraries libraries;
    if (!libraries.ok) {
        std::fprintf(stderr, "contact_sheet: %s\n", SDL_GetError());
        return 1;
    }
    std::unique_ptr<TTF_Font, FontClose> font(TTF_OpenFont(MYVUM_CAPTION_FONT, 12));
    if (!font) {
        std::fprintf(stderr, "contact_sheet: cannot open the font %s: %s\n", MYVUM_CAPTION_FONT, TTF_GetError());
        return 1;
    }
    std::vector<std::string> shots(argv + 2, argv + argc);
    // Rounds up: 9 shots give (9 + 7) / 8 = 2 rows.
    int rows = int((shots.size() + kColumns - 1) / kColumns);
    int cellWidth = kThumbWidth + kGap, cellHeight = kThumbHeight + kCaptionHeight + kGap;
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, kGap + kColumns * cellWidth, kGap + rows * cellHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!sheet) return 1;
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));

    int failed = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // Shot 9 is in column 1 of row 1, at x = 8 + 200 = 208 and y = 8 + 286 = 294.
        int x = kGap + int(i % kColumns) * cellWidth, y = kGap + int(i / kColumns) * cellHeight;
        Surface shot(IMG_Load(shots[i].c_str()));
        if (!shot) {
            std::fprintf(stderr, "contact_sheet: cannot read %s: %s\n", shots[i].c_str(), IMG_GetError());
            // The cell stays empty and the others keep their places. The sheet is still written,
            // but the exit code tells of the failure.
            ++failed;
            continue;
        }
        SDL_Rect to{x, y, kThumbWidth, kThumbHeight};
        // Stretches the shot to the thumbnail's size whatever its proportions.
        SDL_BlitScaled(shot.get(), nullptr, sheet.get(), &to);
        // A caption that cannot be rendered is left out and does not count as a failure.
        if (Surface text = caption(font.get(), std::filesystem::path(shots[i]).stem().string())) {
            SDL_Rect at{x, y + kThumbHeight + 2, text->w, text->h};
            SDL_BlitSurface(text.get(), nullptr, sheet.get(), &at);
        }
    }
    if (IMG_SavePNG(sheet.get(), argv[1]) != 0) {
        std::fprintf(stderr, "contact_sheet: cannot write %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    return failed ? 1 : 0;
}
