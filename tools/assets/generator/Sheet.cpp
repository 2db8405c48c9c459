#include "Paint.h"
#include "Writers.h"

#include <SDL_image.h>

#include <cmath>
#include <stdexcept>

namespace assets {

void writeSheet(const Pack& pack, const Entry& e) {
    const int n = int(e.frames.size());
    const int cols = std::max(1, int(std::ceil(std::sqrt(double(n)))));
    const int rows = (n + cols - 1) / cols;
    const int pad = 2, cw = e.width + pad, ch = e.height + pad;
    Surface texture = blank(cols * cw, rows * ch);
    std::string textureName = e.name.substr(0, e.name.rfind('.')) + ".png";
    std::string frames;
    for (int i = 0; i < n; ++i) {
        int x = (i % cols) * cw, y = (i / cols) * ch;
        Entry look;
        look.color = {Uint8(60 + (i * 53) % 180), Uint8(200 - (i * 31) % 120), Uint8(90 + (i * 71) % 160)};
        Surface frame = blank(e.width, e.height);
        paintShape(frame.get(), "rounded", look.color);
        paintText(frame.get(), pack.fontPath, e.frames[i].substr(0, e.frames[i].rfind('.')), {20, 20, 20, 255}, 16);
        SDL_Rect at{x, y, e.width, e.height};
        SDL_SetSurfaceBlendMode(frame.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(frame.get(), nullptr, texture.get(), &at);
        std::string w = std::to_string(e.width), h = std::to_string(e.height);
        frames += "    <key>" + xmlEscape(e.frames[i]) + "</key>\n    <dict>\n"
                  "      <key>frame</key><string>{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + w + "," + h + "}}</string>\n"
                  "      <key>offset</key><string>{0,0}</string>\n"
                  "      <key>rotated</key><false/>\n"
                  "      <key>sourceColorRect</key><string>{{0,0},{" + w + "," + h + "}}</string>\n"
                  "      <key>sourceSize</key><string>{" + w + "," + h + "}</string>\n    </dict>\n";
    }
    std::string texturePath = pack.dir + textureName;
    if (IMG_SavePNG(texture.get(), texturePath.c_str()) != 0) throw std::runtime_error("cannot write " + texturePath);
    writeText(pack.dir + e.name, std::string(kPlistHead) + "<dict>\n  <key>frames</key>\n  <dict>\n" + frames +
                                     "  </dict>\n  <key>metadata</key>\n  <dict>\n"
                                     "    <key>format</key><integer>2</integer>\n"
                                     "    <key>textureFileName</key><string>" + xmlEscape(textureName) + "</string>\n"
                                     "    <key>size</key><string>{" + std::to_string(texture->w) + "," + std::to_string(texture->h) + "}</string>\n"
                                     "  </dict>\n</dict>\n</plist>\n");
}

} // namespace assets
