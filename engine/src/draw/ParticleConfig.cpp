/*
 * Turns the flat text values of a particle file into a typed ParticleConfig. Missing entries get
 * defaults, and some of these are negative on purpose: ParticleSystem reads them as "not set".
 * Numbers are forced into a finite range here, but their meaning, such as a sensible particle
 * count or colour, is enforced later by ParticleSystem.
 */
#include <engine/ParticleSystem.h>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace engine {

ParticleConfig ParticleConfig::fromValues(const std::map<std::string, std::string>& v) {
    // Missing, empty, infinite and NaN values give the fallback, while text that is no number
    // gives 0 through atof. A finite value too large for a float, such as 1e300, is clamped first,
    // because converting it directly would be undefined.
    auto num = [&](const char* key, float fallback = 0) {
        auto it = v.find(key);
        if (it == v.end() || it->second.empty()) return fallback;
        double d = std::atof(it->second.c_str());
        return std::isfinite(d) ? float(std::clamp(d, -double(FLT_MAX), double(FLT_MAX))) : fallback;
    };
    // A count or a code: the number toward zero, kept inside an int.
    auto whole = [&](const char* key, float fallback = 0) { return int(std::clamp(num(key, fallback), -2.0e9f, 2.0e9f)); };
    auto text = [&](const char* key) {
        auto it = v.find(key);
        return it == v.end() ? std::string() : it->second;
    };
    // The prefix "startColor" reads startColorRed, startColorGreen and so on. Channels may lie
    // outside 0 to 1, as emit clamps the result after adding the variance.
    auto colour = [&](const std::string& prefix) {
        return Color4F{num((prefix + "Red").c_str()), num((prefix + "Green").c_str()), num((prefix + "Blue").c_str()),
                       num((prefix + "Alpha").c_str())};
    };
    ParticleConfig c;
    c.maxParticles = whole("maxParticles");
    // A negative duration has no end: update stops the emitter by time only when it is 0 or more.
    c.duration = num("duration", -1);
    c.emitterType = whole("emitterType") == 1 ? EmitterType::Radial : EmitterType::Gravity;
    c.angle = num("angle");
    c.angleVariance = num("angleVariance");
    c.life = num("particleLifespan");
    c.lifeVariance = num("particleLifespanVariance");
    c.startSize = num("startParticleSize");
    c.startSizeVariance = num("startParticleSizeVariance");
    // Below zero, emit works out no change of size.
    c.finishSize = num("finishParticleSize", -1);
    c.finishSizeVariance = num("finishParticleSizeVariance");
    c.rotationStart = num("rotationStart");
    c.rotationStartVariance = num("rotationStartVariance");
    c.rotationEnd = num("rotationEnd");
    c.rotationEndVariance = num("rotationEndVariance");
    c.startColor = colour("startColor");
    c.startColorVariance = colour("startColorVariance");
    c.finishColor = colour("finishColor");
    c.finishColorVariance = colour("finishColorVariance");
    c.sourcePositionVariance = {num("sourcePositionVariancex"), num("sourcePositionVariancey")};
    c.speed = num("speed");
    c.speedVariance = num("speedVariance");
    c.gravity = {num("gravityx"), num("gravityy")};
    c.radialAccel = num("radialAcceleration");
    c.radialAccelVariance = num("radialAccelVariance");
    c.tangentialAccel = num("tangentialAcceleration");
    c.tangentialAccelVariance = num("tangentialAccelVariance");
    // Radial particles travel from the maximum radius to the minimum one. A negative minimum makes
    // emit skip the change of radius.
    c.startRadius = num("maxRadius");
    c.startRadiusVariance = num("maxRadiusVariance");
    c.endRadius = num("minRadius", -1);
    c.rotatePerSecond = num("rotatePerSecond");
    c.rotatePerSecondVariance = num("rotatePerSecondVariance");
    c.blend = whole("blendFuncDestination", 771) == 1 ? Blend::Additive : Blend::Alpha;
    int type = whole("positionType");
    // Values other than 1 and 2, and a missing key, give Free.
    c.positionType = type == 1 ? ParticlePositionType::Relative : type == 2 ? ParticlePositionType::Grouped : ParticlePositionType::Free;
    c.textureFileName = text("textureFileName");
    c.textureImageData = text("textureImageData");
    return c;
}

} // namespace engine
