// The title's five particle effects, all from one point above the pet.
#include "shell/MainScreen.h"

#include <engine/ParticleSystem.h>

namespace {
engine::ParticleSystem* addParticles(engine::Node* parent, const char* file) {
    auto* particles = engine::ParticleSystem::create(file);
    if (!particles) return nullptr;   // logged by the engine; the title works without it
    particles->setPosition(357, 572);
    particles->setScale(1);
    parent->addChild(particles);
    return particles;
}
} // namespace

void MainScreen::Create_Particles() {
    Heart_Particle = addParticles(this, "Heart_Particle.plist");
    Star_Particle_R = addParticles(this, "Three_star_R_Particle.plist");
    Star_Particle_B = addParticles(this, "Three_star_B_Particle.plist");
    Star_Particle_Y = addParticles(this, "Three_star_Y_Particle.plist");
    Star_Particle_Outline = addParticles(this, "YelloStarBlackBorder_Particle.plist");
}
