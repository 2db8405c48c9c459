#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/ParticleSystem.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

std::map<std::string, std::string> hearts() {
    return {{"maxParticles", "50"}, {"duration", "2"}, {"emitterType", "0"}, {"particleLifespan", "1"},
            {"particleLifespanVariance", "0"}, {"speed", "100"}, {"speedVariance", "20"}, {"angle", "90"},
            {"angleVariance", "30"}, {"gravityx", "0"}, {"gravityy", "-50"}, {"startParticleSize", "20"},
            {"finishParticleSize", "4"}, {"startColorRed", "1"}, {"startColorAlpha", "1"}, {"finishColorAlpha", "0"},
            {"blendFuncSource", "770"}, {"blendFuncDestination", "1"}, {"textureFileName", "heart.png"}};
}

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::reset();
        Director::get().setRandom(std::make_unique<SeededRandom>(7));
    }
    void TearDown() override { Director::get().pool().drain(); }
    void run(ParticleSystem& p, int frames) {
        for (int i = 0; i < frames; ++i) p.update(1.0f / 60);
    }
};

TEST_F(ParticleSystemTest, ReadsThePlistKeys) {
    ParticleConfig c = ParticleConfig::fromValues(hearts());
    EXPECT_EQ(c.maxParticles, 50);
    EXPECT_EQ(c.duration, 2);
    EXPECT_EQ(c.emitterType, EmitterType::Gravity);
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    EXPECT_EQ(c.blend, Blend::Additive);
    EXPECT_EQ(c.textureFileName, "heart.png");
    EXPECT_EQ(ParticleConfig::fromValues({{"emitterType", "1"}}).emitterType, EmitterType::Radial);
    EXPECT_EQ(ParticleConfig::fromValues({}).duration, -1);   // absent: forever
}

TEST_F(ParticleSystemTest, EmitsAtMaxOverLifeAndStopsAfterDuration) {
    ParticleSystem* p = ParticleSystem::createWithConfig(ParticleConfig::fromValues(hearts()));
    run(*p, 30);   // 0.5 s at 50 per second
    EXPECT_NEAR(double(p->particleCount()), 25, 1);
    run(*p, 60);   // lives of 1 s: the count levels at the maximum
    EXPECT_LE(p->particleCount(), 50u);
    EXPECT_GE(p->particleCount(), 48u);
    run(*p, 40);   // past 2 s of emission
    EXPECT_FALSE(p->isActive());
    run(*p, 70);   // the last ones play out
    EXPECT_EQ(p->particleCount(), 0u);
    p->reset();
    EXPECT_TRUE(p->isActive());
    run(*p, 6);
    EXPECT_GT(p->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndGravityPulls) {
    auto positions = [this](std::uint64_t seed) {
        Director::get().setRandom(std::make_unique<SeededRandom>(seed));
        ParticleSystem* p = ParticleSystem::createWithConfig(ParticleConfig::fromValues(hearts()));
        run(*p, 20);
        std::vector<Vec2> out;
        for (auto& q : p->particles()) out.push_back(q.pos);
        return out;
    };
    auto a = positions(3), b = positions(3), c = positions(4);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    for (Vec2 v : a) EXPECT_GT(v.y, 0);   // thrown upward within 30 degrees of straight up
}

TEST_F(ParticleSystemTest, StopKeepsLivingParticlesAndRadialCircles) {
    auto values = hearts();
    values["emitterType"] = "1";
    values["maxRadius"] = "100";
    values["minRadius"] = "100";
    values["rotatePerSecond"] = "90";
    ParticleSystem* p = ParticleSystem::createWithConfig(ParticleConfig::fromValues(values));
    run(*p, 30);
    ASSERT_GT(p->particleCount(), 0u);
    for (auto& q : p->particles()) EXPECT_NEAR(q.pos.length(), 100, 0.01);
    std::size_t living = p->particleCount();
    p->stop();
    p->update(1.0f / 60);
    EXPECT_LE(p->particleCount(), living);
    EXPECT_GT(p->particleCount(), 0u);
}

} // namespace
