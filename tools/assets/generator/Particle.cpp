/*
 * Writes a particle effect as a plist of numeric settings, built as one string, that names a small
 * dot picture as its texture. The first effect written also writes that dot; later ones only refer
 * to it. An entry supplies just the file name, the colour and the emission time, while the other
 * settings are the same for each effect.
 */
#include "Paint.h"
#include "Writers.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace assets {
namespace {

constexpr const char* kDot = "particle_dot.png";

// A soft white dot the particle files share; tinted by their colours.
void writeDot(const Pack& pack) {
    Surface s = blank(32, 32);
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The centre of a 32-pixel square lies between pixels 15 and 16, hence 15.5. Alpha
            // falls with the square of the distance left to the rim: pixel (15, 15) has d of about
            // 0.044 and alpha 232, (23, 15) about 0.47 and 71, and the corners lie beyond 1 and
            // get 0.
            float d = std::hypot(x - 15.5f, y - 15.5f) / 16;
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = Uint8(d >= 1 ? 0 : 255 * (1 - d) * (1 - d));
        }
    writePng(s.get(), pack.dir + kDot);
}

std::string real(const char* key, double v) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "  <key>%s</key><real>%g</real>\n", key, v);
    return buffer;
}

} // namespace

// A gentle fountain of dots in the entry's colour: a burst that emits for the entry's seconds and
// ends (a bite, a potion, a try-on), or a fountain that runs until the game removes it.
void writeParticle(const Pack& pack, const Entry& e) {
    // Set only after writeDot returns, so if that throws, the next call tries again.
    static bool dotWritten = false;
    if (!dotWritten) { writeDot(pack); dotWritten = true; }
    double r = e.color.r / 255.0, g = e.color.g / 255.0, b = e.color.b / 255.0;
    // The finish colour repeats the start colour with alpha 0 and no variance, so dots fade out
    // without changing hue. A continuous entry passes its -1 through as the duration.
    std::string body = real("maxParticles", 40) + real("angle", 90) + real("angleVariance", 40) + real("duration", e.seconds) +
                       real("blendFuncSource", 770) + real("blendFuncDestination", 1) +
                       real("startColorRed", r) + real("startColorGreen", g) + real("startColorBlue", b) + real("startColorAlpha", 1) +
                       real("startColorVarianceRed", 0) + real("startColorVarianceGreen", 0) + real("startColorVarianceBlue", 0) +
                       real("startColorVarianceAlpha", 0) + real("finishColorRed", r) + real("finishColorGreen", g) +
                       real("finishColorBlue", b) + real("finishColorAlpha", 0) + real("finishColorVarianceRed", 0) +
                       real("finishColorVarianceGreen", 0) + real("finishColorVarianceBlue", 0) + real("finishColorVarianceAlpha", 0) +
                       real("startParticleSize", 24) + real("startParticleSizeVariance", 8) + real("finishParticleSize", 8) +
                       real("finishParticleSizeVariance", 0) + real("gravityx", 0) + real("gravityy", -40) + real("speed", 80) +
                       real("speedVariance", 20) + real("emitterType", 0) + real("particleLifespan", 1.5) +
                       real("particleLifespanVariance", 0.5) + real("sourcePositionVariancex", 60) + real("sourcePositionVariancey", 20) +
                       real("radialAcceleration", 0) + real("radialAccelVariance", 0) + real("tangentialAcceleration", 0) +
                       real("tangentialAccelVariance", 0) + real("rotationStart", 0) + real("rotationStartVariance", 0) +
                       real("rotationEnd", 0) + real("rotationEndVariance", 0) + real("maxRadius", 0) + real("maxRadiusVariance", 0) +
                       real("minRadius", 0) + real("rotatePerSecond", 0) + real("rotatePerSecondVariance", 0);
    writeText(pack.dir + e.name, std::string(kPlistHead) + "<dict>\n" + body + "  <key>textureFileName</key><string>" + kDot +
                                     "</string>\n</dict>\n</plist>\n");
}

} // namespace assets
