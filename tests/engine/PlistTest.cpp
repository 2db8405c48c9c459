/*
 * Checks that the plist reader gives one value tree for XML and binary input, and a single logged
 * error for input it refuses. The good cases parse a sample in both forms and pass it through the
 * same expectations; the bad ones are cut short, corrupted or assembled byte by byte. The log sink
 * is shared by the whole process, so a test that points it at a local vector has to clear it
 * before that vector goes.
 */
#include <engine/Log.h>
#include <engine/Plist.h>

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <string>
#include <vector>

using engine::parsePlist;
using engine::PlistValue;

namespace {
// Holds nine top-level entries, which the size checks rely on. The string with a line break, the
// integer beyond 32 bits and the nested dict are there to be read back exactly.
const std::string sample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>PLAY</key>
  <array><string>玩</string><string>JOUER</string><string>Line one
line two</string></array>
  <key>count</key><integer>-42</integer>
  <key>big</key><integer>9000000000</integer>
  <key>ratio</key><real>0.5</real>
  <key>rotated</key><true/>
  <key>hidden</key><false/>
  <key>blob</key><data>AAEC/w==</data>
  <key>when</key><date>2001-01-02T00:00:00Z</date>
  <key>nested</key><dict><key>frame</key><string>{{1,2},{3,4}}</string></dict>
</dict>
</plist>
)";

std::string toBinary(const std::string& xml) {
    plist_t root = nullptr;
    plist_from_xml(xml.data(), uint32_t(xml.size()), &root);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    // The length is passed because binary lists contain zero bytes. The bytes are copied before
    // the library's buffer and tree are freed, each with its own call.
    std::string out(bin, length);
    std::free(bin);
    plist_free(root);
    return out;
}

void expectSample(const PlistValue& v) {
    // A failed ASSERT leaves only this helper, so the caller goes on to its next form of the
    // sample.
    ASSERT_EQ(v.type(), PlistValue::Type::Dict) << v.errorText();
    EXPECT_EQ(v.size(), 9u);
    EXPECT_EQ(v["PLAY"].size(), 3u);
    EXPECT_EQ(v["PLAY"][0].asString(), "玩");
    EXPECT_EQ(v["PLAY"][2].asString(), "Line one\nline two");
    EXPECT_EQ(v["count"].asInt(), -42);
    EXPECT_EQ(v["big"].asInt(), 9000000000);
    EXPECT_DOUBLE_EQ(v["ratio"].asReal(), 0.5);
    EXPECT_TRUE(v["rotated"].asBool());
    // The fallback is true, so a false result can only come from the stored value.
    EXPECT_FALSE(v["hidden"].asBool(true));
    ASSERT_NE(v["blob"].data(), nullptr);
    EXPECT_EQ(*v["blob"].data(), (PlistValue::Data{0, 1, 2, 255}));
    ASSERT_NE(v["when"].date(), nullptr);
    // Dates are compared as Unix seconds: 978307200 is the start of 2001 in UTC, and one day more
    // gives 2 January.
    EXPECT_DOUBLE_EQ(v["when"].date()->seconds, 978307200.0 + 86400);
    EXPECT_EQ(v["nested"]["frame"].asString(), "{{1,2},{3,4}}");
}
} // namespace

TEST(PlistTest, XmlAndBinaryGiveTheSameTree) {
    expectSample(parsePlist(sample, "sample.plist"));
    expectSample(parsePlist(toBinary(sample), "sample-binary.plist"));
}

TEST(PlistTest, AccessorsFallBackOnTheWrongKindAndChainThroughMisses) {
    PlistValue v = parsePlist(sample, "sample.plist");
    EXPECT_EQ(v["count"].asString("none"), "none");
    EXPECT_EQ(v["PLAY"].asInt(7), 7);
    EXPECT_EQ(v["ratio"].asInt(), 0);
    // A miss returns an error value that can itself be indexed, so a long path needs just one
    // check at its end.
    EXPECT_TRUE(v["no such key"]["deeper"][3].isError());
    EXPECT_EQ(v["no such key"].asString("fallback"), "fallback");
    // The array has three items, so index 3 is the first one out of range.
    EXPECT_EQ(v["PLAY"][3].asString("short"), "short");
    // find returns null both for a key that is absent and for a value that is not a dict.
    EXPECT_EQ(v.find("no such key"), nullptr);
    EXPECT_EQ(v["PLAY"].find("x"), nullptr);
}

TEST(PlistTest, MalformedAndTruncatedInputGivesAnErrorAndALogLine) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
    const std::string binary = toBinary(sample);
    std::vector<std::string> bad = {
        "", "not a plist at all", "<plist><dict><key>a</key>", "bplist00", "bplist00\xff\xff\xff",
        sample.substr(0, sample.size() / 2), binary.substr(0, binary.size() - 10),
    };
    for (const auto& input : bad) {
        // Cleared for each input, so the count below means exactly one line for this input.
        lines.clear();
        PlistValue v = parsePlist(input, "broken.plist");
        EXPECT_TRUE(v.isError()) << input.size();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("broken.plist"), std::string::npos);
    }
    // Prefixes cut before the root dict closes (every one, for the binary form): never a crash,
    // and never a tree that claims the full sample.
    struct Cut { const std::string* whole; std::size_t end; };
    // The XML cuts stop at the last "</dict>", found with rfind because the nested dict closes
    // earlier. Beyond that point a prefix could rightly hold all nine entries.
    for (Cut cut : {Cut{&sample, sample.rfind("</dict>")}, Cut{&binary, binary.size()}}) {
        for (std::size_t n = 0; n < cut.end; ++n) {
            PlistValue v = parsePlist(cut.whole->substr(0, n), "prefix");
            // A partial tree is accepted here; what it must not do is pass for the complete one.
            if (!v.isError()) {
                EXPECT_NE(v.size(), 9u) << n;
            }
        }
    }
    engine::setLogSink({});
}

// A NUL inside a binary string used to abort the process inside the list library.
TEST(PlistTest, BinaryStringsWithNulAreRefusedNotFatal) {
    plist_t root = plist_new_dict();
    plist_dict_set_item(root, "name", plist_new_string("ab"));
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    std::string bytes(bin, length);
    std::free(bin);
    plist_free(root);
    // Reading the untouched bytes first shows that the single changed byte below is what causes
    // the refusal.
    ASSERT_EQ(parsePlist(bytes, "ok.plist")["name"].asString(), "ab");
    for (const std::string key : {"ab", "name"}) {
        std::string broken = bytes;
        std::size_t at = broken.find(key);
        ASSERT_NE(at, std::string::npos);
        // Overwriting a byte keeps the stored length and all offsets valid: "name" becomes n, NUL,
        // m, e and still counts as four characters.
        broken[at + 1] = '\0';  // inside the value, then inside the key
        std::vector<std::string> lines;
        engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
        EXPECT_TRUE(parsePlist(broken, "nul.plist").isError());
        engine::setLogSink({});
        EXPECT_EQ(lines.size(), 1u);
    }
}

// A binary list put together object by object: each object's bytes, the first one the top.
std::string binaryOf(const std::vector<std::string>& objects) {
    // The layout is header, objects, offset table, then a 32-byte trailer. Objects are numbered by
    // their place in the vector, and those numbers are what arrayOf takes as references.
    std::string out = "bplist00";
    std::vector<std::uint32_t> offsets;
    for (const auto& o : objects) {
        // Taken before the append, so it marks the object's first byte; the first object is at 8,
        // right after the header.
        offsets.push_back(std::uint32_t(out.size()));
        out += o;
    }
    const std::uint64_t table = out.size();
    auto bigEndian = [&out](std::uint64_t v, int bytes) {
        // The most significant byte goes first: 8 in four bytes is 00 00 00 08.
        for (int k = bytes - 1; k >= 0; --k) out += char((v >> (8 * k)) & 0xFF);
    };
    for (auto offset : offsets) bigEndian(offset, 4);
    out += std::string(6, '\0');
    out += char(4);   // offset size
    out += char(4);   // reference size
    bigEndian(objects.size(), 8);
    bigEndian(0, 8);  // top object
    bigEndian(table, 8);
    return out;
}
// An array of the given object references (4 bytes each).
std::string arrayOf(const std::vector<std::uint32_t>& refs) {
    // The high half of the byte marks an array and the low half holds the count, so two references
    // give 0xA2. Keep to 14 at most: 15 in the low half means that the count follows separately.
    std::string o(1, char(0xA0 | refs.size()));
    for (auto r : refs)
        for (int k = 3; k >= 0; --k) o += char((r >> (8 * k)) & 0xFF);
    return o;
}

// Nesting the list library would recurse through until the stack runs out, and shared
// references it would copy into gigabytes, are refused before it sees them: one log line each.
TEST(PlistTest, DeepOrExplodingListsAreRefusedBeforeParsing) {
    const int levels = 100000;
    std::string deepXml = "<plist>";
    for (int i = 0; i < levels; ++i) deepXml += "<array>";
    for (int i = 0; i < levels; ++i) deepXml += "</array>";
    deepXml += "</plist>";
    std::vector<std::string> chain;
    // Object i holds only object i + 1, and the empty array added afterwards is the one the last
    // link points to.
    for (int i = 0; i < levels; ++i) chain.push_back(arrayOf({std::uint32_t(i + 1)}));
    chain.push_back(arrayOf({}));
    // Object i holds object i+1 twice: 40 levels unfold into 2^40 values, from under a kilobyte.
    std::vector<std::string> doubling;
    for (std::uint32_t i = 0; i < 40; ++i) doubling.push_back(arrayOf({i + 1, i + 1}));
    doubling.push_back("\x51x");
    const std::string bomb = binaryOf(doubling);
    // The 40 arrays take 9 bytes each and the string 2. With the header, 41 offsets and the
    // trailer that makes 566 bytes.
    ASSERT_LT(bomb.size(), 1000u);

    struct Case { const char* name; std::string bytes; const char* reason; };
    const Case cases[] = {
        {"deep xml", deepXml, "nested too deeply"},
        {"deep binary", binaryOf(chain), "nested too deeply"},
        {"shared references", bomb, "too many values"},
        {"an array inside itself", binaryOf({arrayOf({1, 0})}), "contains itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        engine::setLogSink([&](const std::string& l) { lines.push_back(l); });
        PlistValue v = parsePlist(c.bytes, "hostile.plist");
        // The sink refers to this iteration's vector, so it is removed before any check and before
        // the vector goes.
        engine::setLogSink({});
        EXPECT_TRUE(v.isError());
        EXPECT_NE(v.errorText().find(c.reason), std::string::npos) << v.errorText();
        EXPECT_EQ(lines.size(), 1u);
    }

    // Sharing within bounds, and nesting the engine accepts, still read.
    std::vector<std::string> shared = {arrayOf(std::vector<std::uint32_t>(14, 1)), "\x52ok"};
    PlistValue v = parsePlist(binaryOf(shared), "shared.plist");
    ASSERT_EQ(v.size(), 14u) << v.errorText();
    EXPECT_EQ(v[13].asString(), "ok");
    std::string nested = "<plist>";
    // Neither the tag inside the comment nor the self-closing array deepens the levels that
    // follow. Counting both as openings would give 450 levels instead of 151.
    for (int i = 0; i < 150; ++i) nested += "<array><!-- <array> --><array/>";
    for (int i = 0; i < 150; ++i) nested += "</array>";
    nested += "</plist>";
    EXPECT_FALSE(parsePlist(nested, "nested.plist").isError());
}
