/*
 * Drives particle systems with fixed time steps and a seeded random source, so that counts and
 * positions can be predicted. The first tests turn a map of plist values into a configuration and
 * follow emission, expiry, stop and restart. The later fixture writes a small plist into a
 * temporary asset folder, loads it through the director's file system and collects the log lines.
 * Those tests show which damage is repaired with a default, which costs only the picture and which
 * makes loading fail.
 */
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/ParticleSystem.h>
#include <engine/FileSystem.h>
#include <engine/Log.h>
#include <engine/Texture.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// 50 particles with a life of 1 s mean 50 emitted per second, for 2 s. The counts expected below
// follow from these numbers.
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
        // A new director for each test, so the random source and asset folders of an earlier one
        // do not carry over.
        Director::reset();
        Director::get().setRandom(std::make_unique<SeededRandom>(7));
    }
    void TearDown() override { Director::get().pool().drain(); }
    void run(ParticleSystem& p, int frames) {
        // 60 frames make one second.
        for (int i = 0; i < frames; ++i) p.update(1.0f / 60);
    }
};

TEST_F(ParticleSystemTest, ReadsThePlistKeys) {
    ParticleConfig c = ParticleConfig::fromValues(hearts());
    EXPECT_EQ(c.maxParticles, 50);
    EXPECT_EQ(c.duration, 2);
    EXPECT_EQ(c.emitterType, EmitterType::Gravity);
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    // From the source 770 and destination 1 in hearts().
    EXPECT_EQ(c.blend, Blend::Additive);
    EXPECT_EQ(c.textureFileName, "heart.png");
    EXPECT_EQ(ParticleConfig::fromValues({{"emitterType", "1"}}).emitterType, EmitterType::Radial);
    EXPECT_EQ(ParticleConfig::fromValues({}).duration, -1);   // absent: forever
}

TEST_F(ParticleSystemTest, EmitsAtMaxOverLifeAndStopsAfterDuration) {
    ParticleSystem* p = ParticleSystem::createWithConfig(ParticleConfig::fromValues(hearts()));
    run(*p, 30);   // 0.5 s at 50 per second
    // The tolerance of 1 leaves room for rounding when the fractions of a particle due per frame
    // are added up.
    EXPECT_NEAR(double(p->particleCount()), 25, 1);
    run(*p, 60);   // lives of 1 s: the count levels at the maximum
    EXPECT_LE(p->particleCount(), 50u);
    EXPECT_GE(p->particleCount(), 48u);
    // 130 frames so far, about 2.17 s. The 70 after that, about 1.17 s, outlast the life of 1 s.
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
        // Replaced before the system is created, so each system draws from the start of its
        // sequence.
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
    // The slowest, 80 at 30 degrees off, rises at about 69 per second, and gravity takes only
    // about 17 off that in 20 frames.
    for (Vec2 v : a) EXPECT_GT(v.y, 0);   // thrown upward within 30 degrees of straight up
}

TEST_F(ParticleSystemTest, StopKeepsLivingParticlesAndRadialCircles) {
    auto values = hearts();
    values["emitterType"] = "1";
    // Equal radii keep the distance at 100 through the whole life, so only the angle changes and
    // the length can be checked exactly.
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

// Damaged particle files, written small into an asset folder of their own.
class DamagedParticleFile : public ParticleSystemTest {
protected:
    void SetUp() override {
        // First, because it resets the director: done later, it would discard the asset root set
        // below.
        ParticleSystemTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        dir_ = std::filesystem::temp_directory_path() / ("particles-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        Director::get().files().setAssetRoots({dir_.string()});
        setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    void TearDown() override {
        // The sink holds this fixture's address, so it must go before the fixture does.
        setLogSink({});
        std::filesystem::remove_all(dir_);
        ParticleSystemTest::TearDown();
    }
    // A particle file with these keys (values as XML elements).
    ParticleSystem* load(const std::map<std::string, std::string>& entries, const std::string& extra = "") {
        std::string xml = "<plist><dict>";
        // Values go in as they are, so a test can give a key any element type; extra follows them
        // unchanged.
        for (const auto& [key, value] : entries) xml += "<key>" + key + "</key>" + value;
        xml += extra + "</dict></plist>";
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before create() reads it.
        std::ofstream(dir_ / "effect.plist") << xml;
        return ParticleSystem::create("effect.plist");
    }
    static std::string text(const std::string& s) { return "<string>" + s + "</string>"; }
    static std::string base64(const std::string& bytes) {
        static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        for (std::size_t i = 0; i < bytes.size(); i += 3) {
            // Missing bytes of the last group stay zero bits.
            unsigned v = std::uint8_t(bytes[i]) << 16;
            if (i + 1 < bytes.size()) v |= std::uint8_t(bytes[i + 1]) << 8;
            if (i + 2 < bytes.size()) v |= std::uint8_t(bytes[i + 2]);
            // Digits run up to index size * 4 / 3, rounded down, and '=' fills the rest. One byte
            // gives 1: digits 0 and 1, then two signs. Two bytes give 2: three digits and one
            // sign.
            for (int k = 0; k < 4; ++k) out += i * 4 / 3 + k <= bytes.size() * 4 / 3 ? digits[(v >> (18 - 6 * k)) & 63] : '=';
        }
        return out;
    }
    static std::string gzipped(const std::string& bytes) {
        z_stream z{};
        // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its
        // own.
        deflateInit2(&z, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
        // deflateBound gives room for the worst case, so one call with Z_FINISH completes the
        // stream; the string is then cut to the bytes written.
        std::string out(deflateBound(&z, uLong(bytes.size())), '\0');
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        z.avail_in = uInt(bytes.size());
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, Z_FINISH);
        out.resize(z.total_out);
        deflateEnd(&z);
        return out;
    }

    std::filesystem::path dir_;
    std::vector<std::string> lines_;
};

TEST_F(DamagedParticleFile, ParticleCountIsBoundedAndNonFiniteNumbersReadAsAbsent) {
    ParticleSystem* p = load({{"maxParticles", "<real>2e9</real>"}, {"particleLifespan", "<real>0.001</real>"},
                              {"speed", text("nan")}, {"angle", text("inf")}, {"startParticleSize", text("1e99")},
                              {"duration", text("-inf")}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->config().maxParticles, ParticleSystem::maxParticleCount);
    EXPECT_EQ(p->config().speed, 0);
    EXPECT_EQ(p->config().angle, 0);
    EXPECT_EQ(p->config().duration, -1);
    EXPECT_TRUE(std::isfinite(p->config().startSize));
    // Two steps of half a life each: emission runs at its highest rate, and the count must still
    // stay within the bound.
    p->update(0.0005f);
    p->update(0.0005f);
    EXPECT_LE(p->particleCount(), std::size_t(ParticleSystem::maxParticleCount));
    for (const auto& q : p->particles()) ASSERT_TRUE(std::isfinite(q.pos.x) && std::isfinite(q.pos.y));
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("2000000000"), std::string::npos) << lines_[0];
    // Reading the values caps the number at something an int can hold; the lower bound checked
    // above is applied when the system is made.
    EXPECT_EQ(ParticleConfig::fromValues({{"maxParticles", "1e30"}}).maxParticles, 2000000000);
}

TEST_F(DamagedParticleFile, OversizedEmbeddedPicturesAreNotUnpackedOrDecoded) {
    // 20 MB of zeros packs into a few kilobytes; a PNG header may claim any size.
    std::string hugePng("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0", 29);
    struct Case { const char* name; std::string data; const char* logged; };
    const Case cases[] = {
        {"unpacks too far", base64(gzipped(std::string(20u << 20, '\0'))), "unpacks to more than 16 MB"},
        {"too many pixels", base64(gzipped(hugePng)), "100000 x 100000 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must log exactly one line of its own.
        lines_.clear();
        ParticleSystem* p = load({{"maxParticles", "<integer>5</integer>"}, {"textureFileName", text("bomb.png")},
                                  {"textureImageData", text(c.data)}});
        ASSERT_NE(p, nullptr);
        ASSERT_NE(p->texture(), nullptr);
        // The refused picture is replaced by the built-in dot, and the system still loads.
        EXPECT_EQ(p->texture()->name(), "particle-dot");
        ASSERT_EQ(lines_.size(), 1u);
        EXPECT_NE(lines_[0].find(c.logged), std::string::npos) << lines_[0];
    }
}

TEST_F(DamagedParticleFile, NestingTooDeepIsRefusedWithOneLine) {
    std::string deep = "<key>junk</key>";
    for (int i = 0; i < 100000; ++i) deep += "<array>";
    // Every array is closed again, so the depth is all that is wrong with the text. Unlike a bad
    // picture, it fails the whole load.
    for (int i = 0; i < 100000; ++i) deep += "</array>";
    EXPECT_EQ(load({{"maxParticles", "<integer>5</integer>"}}, deep), nullptr);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("effect.plist"), std::string::npos) << lines_[0];
}

} // namespace
