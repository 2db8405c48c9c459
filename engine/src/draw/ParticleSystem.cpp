/*
 * Emits, moves and draws particles described by a ParticleConfig. create reads the file and finds
 * a picture, and init limits the particle count and derives the emission rate. On each update new
 * particles are emitted first, then all are aged and moved, and the dead ones are dropped. emit
 * fixes a particle's random values and its rates of change per second, so update only has to add
 * them up. draw then builds two triangles per particle and sends them in one call.
 */
#include "EmbeddedImage.h"
#include "PlistValues.h"
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/ParticleSystem.h>
#include <engine/TextureCache.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kRadians = float(M_PI) / 180.0f;

// A soft white dot: what particles show when their file names no picture that can be found.
Texture* makeDotTexture() {
    const int n = 32;
    std::vector<std::uint8_t> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Distances are taken at pixel centres, scaled so that the picture spans -1 to 1:
            // column 0 is at -0.96875 and column 16 at 0.03125.
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            // Alpha falls in a straight line from the middle to 0 at distance 1; the clamp keeps
            // the corners, which lie farther out, from going negative. The four middle pixels
            // reach 243 of 255.
            float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            std::uint8_t* p = &px[(y * n + x) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = std::uint8_t(a * 255);
        }
    return Texture::createFromPixels(n, n, std::move(px), "particle-dot");
}

Color4F clampColour(Color4F c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f)};
}

} // namespace

// The picture is looked for beside the plist, then under its bare name, and last in the data
// embedded in the plist. If none of these gives one, init falls back to the dot. Null is returned
// only for an unreadable file or plist, or when the creation itself fails.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto& files = Director::get().files();
    auto text = files.readAsset(plistFile);
    if (!text) {
        log("Particle file %s cannot be read", plistFile.c_str());
        return nullptr;
    }
    auto values = readFlatPlist(*text, plistFile);
    if (!values) return nullptr;  // the reader has said why
    ParticleConfig config = ParticleConfig::fromValues(*values);
    Texture* texture = nullptr;
    if (!config.textureFileName.empty()) {
        std::string folder = plistFile.substr(0, plistFile.find_last_of('/') + 1);
        if (files.exists(folder + config.textureFileName))
            texture = Director::get().textures().load(folder + config.textureFileName);
        else if (files.exists(config.textureFileName))
            texture = Director::get().textures().load(config.textureFileName);
    }
    if (!texture && !config.textureImageData.empty())
        texture = textureFromEmbeddedData(config.textureImageData, config.textureFileName);
    return createWithConfig(config, texture);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    return createAutoreleased<ParticleSystem>(config, texture);
}

bool ParticleSystem::init(const ParticleConfig& config, Texture* texture) {
    config_ = config;
    if (config_.maxParticles > maxParticleCount) {
        log("particles: %d particles asked for; at most %d are made", config_.maxParticles, maxParticleCount);
        config_.maxParticles = maxParticleCount;
    }
    // A negative count must become 0 before the cast below, which would otherwise ask for an
    // enormous reserve.
    config_.maxParticles = std::max(config_.maxParticles, 0);
    particles_.reserve(std::size_t(config_.maxParticles));
    // Spreads the full count over one average lifetime: 200 particles living 4 seconds are emitted
    // at 50 per second. A life of zero or less gives rate 0, and update then emits nothing.
    emissionRate_ = config_.life > 0 ? float(config_.maxParticles) / config_.life : 0;
    setTexture(texture);
    setAnchorPoint({0.5f, 0.5f});
    scheduleUpdateWithPriority(1);
    return true;
}

void ParticleSystem::setTexture(Texture* t) {
    texture_ = t ? t : makeDotTexture();
}

// Living particles are removed at once, unlike in stop, which leaves them to fade out in update.
void ParticleSystem::start() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::stop() {
    active_ = false;
    elapsed_ = config_.duration;
    emitCounter_ = 0;
}

// Maps the generator's full 32-bit range onto -1 to 1, both ends included. The division is done in
// double, as a float cannot hold the divisor exactly.
float ParticleSystem::random11() {
    return float(Director::get().random().arc4random() / 4294967295.0 * 2 - 1);
}

// Each random11 call takes the next value of a shared generator, so adding or reordering calls
// changes every later value of a repeatable sequence.
void ParticleSystem::emit(const Affine& world) {
    const ParticleConfig& c = config_;
    Particle p;
    p.life = std::max(0.0f, c.life + c.lifeVariance * random11());
    p.pos = {c.sourcePositionVariance.x * random11(), c.sourcePositionVariance.y * random11()};
    auto vary = [&](const Color4F& base, const Color4F& var) {
        return clampColour({base.r + var.r * random11(), base.g + var.g * random11(), base.b + var.b * random11(),
                            base.a + var.a * random11()});
    };
    p.color = vary(c.startColor, c.startColorVariance);
    Color4F end = vary(c.finishColor, c.finishColorVariance);
    // A particle with no life still needs a divisor for the rates below. It is dropped in the same
    // update that emitted it.
    float life = p.life > 0 ? p.life : 1;
    // Going from alpha 1 to 0 over 2 seconds gives -0.5 per second.
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life, (end.a - p.color.a) / life};
    p.size = std::max(0.0f, c.startSize + c.startSizeVariance * random11());
    if (c.finishSize >= 0) p.deltaSize = (std::max(0.0f, c.finishSize + c.finishSizeVariance * random11()) - p.size) / life;
    p.rotation = c.rotationStart + c.rotationStartVariance * random11();
    p.deltaRotation = (c.rotationEnd + c.rotationEndVariance * random11() - p.rotation) / life;
    // Free particles remember where the emitter stood in the world, so they stay behind when it
    // moves. Relative ones remember its position within the parent and so follow the parent only.
    // For Grouped nothing is stored, as draw uses the emitter's current place.
    if (c.positionType == ParticlePositionType::Free) p.start = world.apply(anchorPointInPoints());
    else if (c.positionType == ParticlePositionType::Relative) p.start = position();
    float a = (c.angle + c.angleVariance * random11()) * kRadians;
    if (c.emitterType == EmitterType::Gravity) {
        float speed = c.speed + c.speedVariance * random11();
        p.dir = Vec2{std::cos(a), std::sin(a)} * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVariance * random11();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * random11();
    } else {
        p.radius = c.startRadius + c.startRadiusVariance * random11();
        if (c.endRadius >= 0) p.deltaRadius = (c.endRadius - p.radius) / life;
        p.angle = a;
        // Held in radians per second, because update adds it straight to the angle, which is in
        // radians.
        p.degreesPerSecond = (c.rotatePerSecond + c.rotatePerSecondVariance * random11()) * kRadians;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    if (active_ && emissionRate_ > 0) {
        float rate = 1.0f / emissionRate_;
        Affine world = config_.positionType == ParticlePositionType::Free ? nodeToWorldTransform() : Affine{};
        // Time is saved up only while there is room. Otherwise a full emitter would build up a
        // backlog and release it in a burst as soon as particles died.
        if (particles_.size() < std::size_t(config_.maxParticles)) emitCounter_ += dt;
        // At 50 per second rate is 0.02, so a step of 0.05 emits two particles and carries 0.01
        // over to the next update.
        while (particles_.size() < std::size_t(config_.maxParticles) && emitCounter_ > rate) {
            emit(world);
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ > config_.duration) stop();
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put so that the moved particle gets its own step.
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        if (config_.emitterType == EmitterType::Gravity) {
            float len = p.pos.length();
            // A particle exactly at the origin has no outward direction; the check avoids dividing
            // by zero and leaves it to gravity and its own speed.
            Vec2 radial = len > 0 ? p.pos / len : Vec2{};
            Vec2 tangential{-radial.y, radial.x};
            Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
            p.dir += accel * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The particle sits opposite its angle: angle 0 with radius 50 puts it at (-50, 0).
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.color = clampColour({p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
                               p.color.a + p.deltaColor.a * dt});
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Waits until the last particle has died after the stop. The removal comes last so that no
    // member is touched once the parent has let go of this node.
    if (autoRemove_ && !active_ && particles_.empty() && parent()) removeFromParent();
}

void ParticleSystem::draw(Renderer& renderer, const Affine& world) {
    if (particles_.empty() || !texture_ || opacity() == 0) return;
    vertices_.clear();
    Vec2 anchor = anchorPointInPoints();
    // Free particles live in canvas space; the others in the emitter's (or its parent's) space.
    Affine linear{world.a, world.b, world.c, world.d, 0, 0};
    // Undoing the node's own transform in world leaves that of its parent, which is needed to
    // place Relative particles.
    Affine parentWorld = nodeToParentTransform().inverse().concat(world);
    const float opacityScale = opacity() / 255.0f;
    const Vec2 corner[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (const Particle& p : particles_) {
        Vec2 centre;
        // linear has no translation, so the offset turns and scales with the emitter as it is now
        // while the start point stays fixed.
        if (config_.positionType == ParticlePositionType::Free) centre = p.start + linear.apply(p.pos);
        else if (config_.positionType == ParticlePositionType::Relative)
            centre = parentWorld.apply(p.start) + linear.apply(p.pos);
        else centre = world.apply(anchor + p.pos);
        // The minus sign makes positive degrees turn clockwise with y pointing up.
        float r = -p.rotation * kRadians;
        float cr = std::cos(r), sr = std::sin(r);
        // emit and update keep the channels within 0 to 1, so the products fit a byte.
        Color4B colour{std::uint8_t(p.color.r * 255), std::uint8_t(p.color.g * 255), std::uint8_t(p.color.b * 255),
                       std::uint8_t(p.color.a * opacityScale * 255)};
        Vertex quad[4];
        for (int k = 0; k < 4; ++k) {
            Vec2 local{corner[k].x * p.size, corner[k].y * p.size};
            Vec2 turned{local.x * cr - local.y * sr, local.x * sr + local.y * cr};
            quad[k] = {centre + linear.apply(turned), uv[k], colour};
        }
        for (int k : order) vertices_.push_back(quad[k]);
    }
    renderer.drawTriangles(texture_.get(), vertices_.data(), vertices_.size(), config_.blend);
}

} // namespace engine
