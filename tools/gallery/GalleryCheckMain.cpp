// gallery_check [--keys] FOLDER [KNOWN_FAILURES]: the layout and text checks over a gallery made by
// gallery.sh. Prints every fault, the known ones apart, and a line a language of how many
// screens fail what; exits 1 when a fault is not on the known list or a listed one is gone.
// --keys prints only the keys of the faults not on the list, one a line, as the list holds them.
#include "GalleryCheck.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    bool keys = argc > 1 && std::strcmp(argv[1], "--keys") == 0;
    if (keys) --argc, ++argv;
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: gallery_check [--keys] FOLDER [KNOWN_FAILURES]\n");
        return 2;
    }
    std::string error;
    gallery::KnownFailures known = argc == 3 ? gallery::KnownFailures::read(argv[2], &error) : gallery::KnownFailures{};
    if (!error.empty()) std::fprintf(stderr, "%s\n", error.c_str());
    gallery::GalleryReport report = gallery::checkGallery(argv[1], known);
    if (keys) {
        for (const auto& key : report.faultKeys) std::printf("%s\n", key.c_str());
        return 0;
    }
    for (const auto& line : report.errors) std::printf("error: %s\n", line.c_str());
    for (const auto& line : report.layout) std::printf("%s\n", line.c_str());
    for (const auto& line : report.faults) std::printf("%s\n", line.c_str());
    if (!report.known.empty()) std::printf("known failures (%zu, listed in %s):\n", report.known.size(), argv[2]);
    for (const auto& line : report.known) std::printf("  known: %s\n", line.c_str());
    for (const auto& key : report.stale) std::printf("no longer fails, remove it from the known list: %s\n", key.c_str());
    std::printf("%s", report.summary().c_str());
    return report.layout.empty() && report.faults.empty() && report.stale.empty() && report.errors.empty() && error.empty() ? 0 : 1;
}
