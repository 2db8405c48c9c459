/*
 * Paints the frames of one sheet entry into a single texture and writes it as a PNG beside a plist
 * that tells where each frame lies. Three passes run over the same frame index: the first picks
 * what a frame looks like, the second where it goes, the third paints, copies and describes it.
 * The texture can only be made after the second pass, since its size comes from the finished
 * layout.
 */
#include "Paint.h"
#include "Writers.h"

#include <algorithm>
#include <map>
#include <vector>
#include <stdexcept>

namespace assets {

void writeSheet(const Pack& pack, const Entry& e, const std::map<std::string, Entry>& pictures) {
    const int n = int(e.frames.size());
    const int pad = 2, rowLimit = 2048;
    // A frame also listed as a picture takes that picture's look (figure parts, named thumbnails);
    // the others get the sheet's frame size and a colour of their own.
    std::vector<Entry> looks(n);
    for (int i = 0; i < n; ++i) {
        auto found = pictures.find(e.frames[i]);
        // The whole entry is taken over, so such a frame may differ in size from the sheet's own.
        if (found != pictures.end()) { looks[i] = found->second; continue; }
        looks[i].name = e.frames[i];
        looks[i].width = e.width;
        looks[i].height = e.height;
        // The remainders keep the channels within 60-239, 81-200 and 90-249, so none overflows a
        // Uint8. Frame 4 gets 60+32, 200-4 and 90+124, that is {92, 196, 214}.
        looks[i].color = {Uint8(60 + (i * 53) % 180), Uint8(200 - (i * 31) % 120), Uint8(90 + (i * 71) % 160)};
    }
    // Frames are laid in rows, left to right.
    std::vector<SDL_Rect> at(n);
    // The width starts at 1 so that a sheet without frames still asks for a 1x1 surface.
    int x = 0, y = 0, rowHeight = 0, sheetWidth = 1;
    for (int i = 0; i < n; ++i) {
        // With x > 0 a frame wider than the limit stays on the row it starts instead of leaving an
        // empty one. Of three frames 1000 wide, two land at 0 and 1002; the third would end at
        // 3004 and opens a new row.
        if (x > 0 && x + looks[i].width > rowLimit) { x = 0; y += rowHeight + pad; rowHeight = 0; }
        at[i] = {x, y, looks[i].width, looks[i].height};
        x += looks[i].width + pad;
        rowHeight = std::max(rowHeight, looks[i].height);
        // x already includes the gap after the frame: two frames 100 wide make a sheet 204 wide.
        sheetWidth = std::max(sheetWidth, x);
    }
    Surface texture = blank(sheetWidth, std::max(1, y + rowHeight));
    std::string textureName = e.name.substr(0, e.name.rfind('.')) + ".png";
    std::string frames;
    for (int i = 0; i < n; ++i) {
        const Entry& look = looks[i];
        Surface frame = blank(look.width, look.height);
        paintPicture(frame.get(), pack, look);
        // Without blending the pixels are copied with their alpha. Blending onto the transparent
        // texture would darken the soft edges.
        SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frame.get(), nullptr, texture.get(), &at[i]);
        std::string w = std::to_string(look.width), h = std::to_string(look.height);
        frames += "    <key>" + xmlEscape(e.frames[i]) + "</key>\n    <dict>\n"
                  "      <key>frame</key><string>{{" + std::to_string(at[i].x) + "," + std::to_string(at[i].y) + "},{" + w + "," + h + "}}</string>\n"
                  "      <key>offset</key><string>{0,0}</string>\n"
                  "      <key>rotated</key><false/>\n"
                  "      <key>sourceColorRect</key><string>{{0,0},{" + w + "," + h + "}}</string>\n"
                  "      <key>sourceSize</key><string>{" + w + "," + h + "}</string>\n    </dict>\n";
    }
    std::string texturePath = pack.dir + textureName;
    writePng(texture.get(), texturePath);
    writeText(pack.dir + e.name, std::string(kPlistHead) + "<dict>\n  <key>frames</key>\n  <dict>\n" + frames +
                                     "  </dict>\n  <key>metadata</key>\n  <dict>\n"
                                     "    <key>format</key><integer>2</integer>\n"
                                     "    <key>textureFileName</key><string>" + xmlEscape(textureName) + "</string>\n"
                                     "    <key>size</key><string>{" + std::to_string(texture->w) + "," + std::to_string(texture->h) + "}</string>\n"
                                     "  </dict>\n</dict>\n</plist>\n");
}

} // namespace assets
