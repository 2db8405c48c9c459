#pragma once
// Particle effects as the usual particle plist describes them: a gravity emitter (speed, angle,
// gravity, radial and tangential acceleration) or a radial one (particles circling the centre),
// each particle with a life, size and colour that change from start to finish. Simulated in
// update(dt) with the director's random source, so a seeded run repeats exactly.
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <map>
#include <string>
#include <vector>

namespace engine {

enum class EmitterType { Gravity = 0, Radial = 1 };
// Free: particles stay where they were emitted when the emitter moves; Relative: they follow the
// emitter's parent; Grouped: they move with the emitter.
enum class ParticlePositionType { Free = 0, Relative = 1, Grouped = 2 };

// The settings of a particle file (the plist keys' names in comments where they differ).
struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;                       // seconds; -1 runs forever
    EmitterType emitterType = EmitterType::Gravity;
    float angle = 0, angleVariance = 0;        // degrees
    float life = 0, lifeVariance = 0;          // particleLifespan
    float startSize = 0, startSizeVariance = 0, finishSize = -1, finishSizeVariance = 0;   // -1: stays its start size
    float rotationStart = 0, rotationStartVariance = 0, rotationEnd = 0, rotationEndVariance = 0;
    Color4F startColor, startColorVariance, finishColor, finishColorVariance;
    Vec2 sourcePositionVariance;
    // Gravity emitter
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
    // Radial emitter
    float startRadius = 0, startRadiusVariance = 0, endRadius = -1;   // maxRadius, maxRadiusVariance, minRadius
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;           // degrees
    Blend blend = Blend::Alpha;                // blendFuncDestination 1 is additive
    ParticlePositionType positionType = ParticlePositionType::Free;
    std::string textureFileName, textureImageData;

    // From the plist's values, numbers written as text; one that is not finite reads as absent.
    static ParticleConfig fromValues(const std::map<std::string, std::string>& values);
};

class Texture;

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos, start, dir;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0, rotation = 0, deltaRotation = 0, life = 0;
        float radialAccel = 0, tangentialAccel = 0;
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    // More than this many living particles are never made (a damaged file may ask for billions).
    static constexpr int maxParticleCount = 10000;

    // From a particle plist found through the file system; null (logged) when it cannot be read.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config, Texture* texture = nullptr);
    using Node::init;
    bool init(const ParticleConfig& config, Texture* texture);

    // Emits again from the start (clears the living particles); reset() is the same.
    void start();
    void reset() { start(); }
    // No new particles; the living ones play out.
    void stop();
    bool isActive() const { return active_; }
    std::size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    const ParticleConfig& config() const { return config_; }
    void setPositionType(ParticlePositionType t) { config_.positionType = t; }
    // Removes itself from its parent once stopped and empty.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    Texture* texture() const { return texture_.get(); }
    void setTexture(Texture* t);

    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world) override;

private:
    void emit(const Affine& world);
    float random11();

    ParticleConfig config_;
    Ptr<Texture> texture_;
    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    float emissionRate_ = 0, emitCounter_ = 0, elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

} // namespace engine
