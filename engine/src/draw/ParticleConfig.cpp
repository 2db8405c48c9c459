#include <engine/ParticleSystem.h>
#include <cstdlib>

namespace engine {

ParticleConfig ParticleConfig::fromValues(const std::map<std::string, std::string>& v) {
    auto num = [&](const char* key, float fallback = 0) {
        auto it = v.find(key);
        return it == v.end() || it->second.empty() ? fallback : float(std::atof(it->second.c_str()));
    };
    auto text = [&](const char* key) {
        auto it = v.find(key);
        return it == v.end() ? std::string() : it->second;
    };
    auto colour = [&](const std::string& prefix) {
        return Color4F{num((prefix + "Red").c_str()), num((prefix + "Green").c_str()), num((prefix + "Blue").c_str()),
                       num((prefix + "Alpha").c_str())};
    };
    ParticleConfig c;
    c.maxParticles = int(num("maxParticles"));
    c.duration = num("duration", -1);
    c.emitterType = int(num("emitterType")) == 1 ? EmitterType::Radial : EmitterType::Gravity;
    c.angle = num("angle");
    c.angleVariance = num("angleVariance");
    c.life = num("particleLifespan");
    c.lifeVariance = num("particleLifespanVariance");
    c.startSize = num("startParticleSize");
    c.startSizeVariance = num("startParticleSizeVariance");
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
    c.startRadius = num("maxRadius");
    c.startRadiusVariance = num("maxRadiusVariance");
    c.endRadius = num("minRadius", -1);
    c.rotatePerSecond = num("rotatePerSecond");
    c.rotatePerSecondVariance = num("rotatePerSecondVariance");
    c.blend = int(num("blendFuncDestination", 771)) == 1 ? Blend::Additive : Blend::Alpha;
    int type = int(num("positionType"));
    c.positionType = type == 1 ? ParticlePositionType::Relative : type == 2 ? ParticlePositionType::Grouped : ParticlePositionType::Free;
    c.textureFileName = text("textureFileName");
    c.textureImageData = text("textureImageData");
    return c;
}

} // namespace engine
