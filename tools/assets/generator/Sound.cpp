#include "Writers.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace assets {
namespace {

void le(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xff);
}

} // namespace

// A short tone, pitched by the name so that sounds differ; RIFF WAV data whatever the extension
// (the mixer recognises the data, not the name).
void writeSound(const Pack& pack, const Entry& e) {
    constexpr std::uint32_t kRate = 22050;
    const std::uint32_t samples = std::uint32_t(e.seconds * kRate);
    std::uint32_t hash = 0;
    for (unsigned char c : e.name) hash = hash * 31 + c;
    const double frequency = 330 + hash % 550;
    std::string data;
    for (std::uint32_t i = 0; i < samples; ++i) {
        double t = double(i) / kRate, fade = 1 - double(i) / samples;
        le(data, std::uint16_t(std::int16_t(6000 * fade * std::sin(2 * M_PI * frequency * t))), 2);
    }
    std::string wav = "RIFF";
    le(wav, 36 + std::uint32_t(data.size()), 4);
    wav += "WAVEfmt ";
    le(wav, 16, 4); le(wav, 1, 2); le(wav, 1, 2); le(wav, kRate, 4); le(wav, kRate * 2, 4); le(wav, 2, 2); le(wav, 16, 2);
    wav += "data";
    le(wav, std::uint32_t(data.size()), 4);
    writeText(pack.dir + e.name, wav + data);
}

} // namespace assets
