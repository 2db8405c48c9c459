// The whole device entry as a host runs it: a JVM started here loads the native library through
// stand-in classes of the host's names and signatures, hands it a files folder, an asset folder
// and a locale, and draws its frames into an EGL pbuffer current on this thread. Two runs share one
// files folder, each in its own process (a process starts one JVM): ctest runs FirstRun, then
// SecondRun. This binary links none of the engine: everything goes through the library.
#include "../../golden/GoldenCompare.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <jni.h>
#include <sqlite3.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

// The device's surface, in pixels: not the design canvas, so touches must be converted.
constexpr int kWidth = 384, kHeight = 512;
constexpr float kFrame = 0.1f;   // the "frame_step" the settings file fixes
const std::string kFiles = std::string(JVM_ENTRY_FILES);

JNIEnv* env = nullptr;
jclass entry = nullptr;

// A pbuffer of the device's size with a GL ES 2 context, current on this thread.
bool makeSurface() {
    EGLDisplay display = EGL_NO_DISPLAY;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
    const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8,
                                 EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (!eglChooseConfig(display, attributes, &config, 1, &found) || found < 1) return false;
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    const EGLint size[] = {EGL_WIDTH, kWidth, EGL_HEIGHT, kHeight, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    return context != EGL_NO_CONTEXT && surface != EGL_NO_SURFACE && eglMakeCurrent(display, surface, surface, context);
}

bool startVm(const std::string& language) {
    std::string options[] = {
        std::string("-Djava.class.path=") + JVM_CLASS_PATH, std::string("-Dmyvum.native=") + JVM_NATIVE_LIBRARY,
        "-Dmyvum.files=" + kFiles, std::string("-Dmyvum.assets=") + JVM_ASSET_DIR, "-Dmyvum.language=" + language, "-Xrs",
        // The VM keeps no statistics file under the system's temporary folder.
        "-XX:-UsePerfData"};
    constexpr int count = std::size(options);
    JavaVMOption vmOptions[count];
    for (int i = 0; i < count; ++i) vmOptions[i] = {const_cast<char*>(options[i].c_str()), nullptr};
    JavaVMInitArgs args{JNI_VERSION_1_8, count, vmOptions, JNI_FALSE};
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return false;
    entry = env->FindClass("com/plorvane/engine/EngineRenderer");   // loads the library
    return entry && !env->ExceptionCheck();
}

void callEntry(const char* method, const char* signature, ...) {
    jmethodID id = env->GetStaticMethodID(entry, method, signature);
    ASSERT_NE(id, nullptr) << method;
    va_list args;
    va_start(args, signature);
    env->CallStaticVoidMethodV(entry, id, args);
    va_end(args);
    ASSERT_FALSE(env->ExceptionCheck()) << method;
}

void frames(float seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5f); ++i) callEntry("nativeRender", "()V");
}

// A tap at a design point (768 x 1024, y up), sent in the device's pixels (y down).
void tap(float x, float y) {
    float px = x * kWidth / 768.0f, py = (1024.0f - y) * kHeight / 1024.0f;
    callEntry("nativeTouchesBegin", "(IFF)V", jint(0), jfloat(px), jfloat(py));
    frames(kFrame);
    callEntry("nativeTouchesEnd", "(IFF)V", jint(0), jfloat(px), jfloat(py));
    frames(0.5f);
}

// Types on the host's keyboard: UTF-16 as Java holds it (so a character beyond the basic plane is
// a surrogate pair), then the return key.
void typeOnKeyboard(int deletions, const std::u16string& text) {
    for (int i = 0; i < deletions; ++i) callEntry("nativeDeleteBackward", "()V");
    if (!text.empty()) {
        jstring s = env->NewString(reinterpret_cast<const jchar*>(text.data()), jsize(text.size()));
        callEntry("nativeInsertText", "(Ljava/lang/String;)V", s);
        env->DeleteLocalRef(s);
    }
    callEntry("nativeKeyboardReturn", "()V");
}

// What a stand-in class recorded since the last look.
std::string takeCalls(const char* classPath) {
    jclass c = env->FindClass(classPath);
    jmethodID m = c ? env->GetStaticMethodID(c, "takeCalls", "()Ljava/lang/String;") : nullptr;
    if (!m) return "<no " + std::string(classPath) + ">";
    auto s = static_cast<jstring>(env->CallStaticObjectMethod(c, m));
    const char* chars = env->GetStringUTFChars(s, nullptr);
    std::string out = chars;
    env->ReleaseStringUTFChars(s, chars);
    return out;
}

// A value the store file holds now, as text (read with a connection of our own).
std::optional<std::string> stored(const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2((kFiles + "/store.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

// Writes a value into the store file behind the game's back (a connection of our own).
bool overwrite(const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open((kFiles + "/store.sqlite").c_str(), &db) == SQLITE_OK;
    sqlite3_busy_timeout(db, 2000);
    std::string sql = "UPDATE kv SET value = '" + value + "' WHERE key = '" + key + "'";   // fixed test texts
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) == 1;
    sqlite3_close(db);
    return ok;
}

engine::Image surfacePixels() {
    engine::Image image{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t(kWidth) * kHeight * 4)};
    std::vector<std::uint8_t> upsideDown(image.rgba.size());
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    std::size_t row = std::size_t(kWidth) * 4;
    for (int y = 0; y < kHeight; ++y) std::memcpy(&image.rgba[y * row], &upsideDown[(kHeight - 1 - y) * row], row);
    return image;
}

const char* kPetKeys[] = {"ZUB_1_STAR_PROGRESS", "ZUB_1_LOVE_PROGRESS", "ZUB_1_ENERGY_PROGRESS", "ZUB_1_FOOD_PROGRESS",
                          "DAY_LAST_PLAYED", "HOUR_LAST_PLAYED"};
const std::string kSavedPet = kFiles + "/../saved-pet.txt";   // what the first run saw saved
const char* kHelper = "com/plorvane/engine/EngineHelper";
const std::string kTypedName = "Zo\xC3\xAB\xF0\x9F\x90\xBE";   // Zoë and a paw print, as the store keeps it

// In the home (room touches open 7 s after it started): the identity card, then its name box.
void openNameBox() {
    tap(170, 175);
    takeCalls(kHelper);
    tap(500, 620);
}

} // namespace

TEST(JvmEntry, FirstRun) {
    std::filesystem::remove_all(kFiles);
    std::filesystem::create_directories(kFiles);
    // A repeatable run: every frame a tenth of a second, seeded random sources (and no analytics
    // collector, so nothing reaches the network).
    std::ofstream(kFiles + "/settings.conf") << "frame_step=0.1\nrandom_seed=7\n";
    ASSERT_TRUE(makeSurface());
    ASSERT_TRUE(startVm("fr"));

    callEntry("nativeInit", "(II)V", jint(kWidth), jint(kHeight));
    frames(3.1f);
    // The surface is made again (as after a lost context): drawing comes back with every texture,
    // and the title goes on where it was instead of starting over.
    callEntry("nativeInit", "(II)V", jint(kWidth), jint(kHeight));
    frames(0.1f);
    golden::expectMatches(surfacePixels(), "device_title_fr", "device_title_fr", true);
    EXPECT_NE(takeCalls("com/plorvane/MyVum/MyVum").find("call_multilang(1)"), std::string::npos)
        << "the French locale gives the French title";
    std::string sound = takeCalls("com/plorvane/engine/EngineSound");
    EXPECT_NE(sound.find("setMusicVolume(0.3)|playMusic(BGM.ogg,true)"), std::string::npos) << sound;
    EXPECT_EQ(stored("ISGAMEPAUSED"), "0") << "launch wrote the pause flag into the files folder's store";

    // The language button, then Arabic in the popup: the player's choice is stored.
    tap(387, 147);
    tap(580, 420);
    EXPECT_EQ(stored("MyLanguageCode"), "8");
    frames(3.2f);

    // Play: the home loads the stored pet after 5 s; leaving the app saves it.
    tap(387, 297);
    frames(6);
    // The pet is named on the card with the host's keyboard: the box asks for it, takes the typing
    // (the unnamed pet's "VUM" deleted first) and lets it go at the return key, which stores the name.
    frames(1.5f);
    tap(680, 820);   // the first run's tutorial closed
    openNameBox();
    EXPECT_EQ(takeCalls(kHelper), "showKeyboard(0,1)") << "any input, a done key";
    typeOnKeyboard(3, u"Zo\u00EB\U0001F43E");
    EXPECT_EQ(takeCalls(kHelper), "hideKeyboard()");
    EXPECT_EQ(stored("ZUB_1_NAME"), kTypedName);
    // Arrays the host got wrong are no touches, and the entry goes on.
    callEntry("nativeTouchesMove", "([I[F[F)V", nullptr, nullptr, nullptr);
    callEntry("nativeTouchesCancel", "([I[F[F)V", nullptr, nullptr, nullptr);
    // The home wrote the pet when it loaded it; a stale value put in the file since must be
    // replaced by the home's own when the player leaves.
    std::string love = stored("ZUB_1_LOVE_PROGRESS").value_or("none");
    ASSERT_NE(love, "none") << "the home has loaded and written the pet";
    ASSERT_TRUE(overwrite("ZUB_1_LOVE_PROGRESS", "1"));
    takeCalls("com/plorvane/engine/EngineSound");
    callEntry("nativeOnPause", "()V");
    EXPECT_EQ(stored("ZUB_1_LOVE_PROGRESS"), love) << "the pause saved the pet";
    EXPECT_EQ(takeCalls("com/plorvane/engine/EngineSound"), "pauseMusic()|pauseAllEffects()");
    std::ofstream saved(kSavedPet);
    for (const char* key : kPetKeys) {
        auto value = stored(key);
        ASSERT_TRUE(value) << key << " is saved at the pause";
        saved << key << '=' << *value << '\n';
    }
}

TEST(JvmEntry, SecondRun) {
    std::ifstream saved(kSavedPet);
    ASSERT_TRUE(saved) << "runs after FirstRun";
    ASSERT_TRUE(makeSurface());
    ASSERT_TRUE(startVm("en"));
    callEntry("nativeInit", "(II)V", jint(kWidth), jint(kHeight));
    frames(3.2f);
    EXPECT_NE(takeCalls("com/plorvane/MyVum/MyVum").find("call_multilang(8)"), std::string::npos)
        << "the Arabic chosen in the first run outranks the English device";
    for (std::string line; std::getline(saved, line);) {
        auto eq = line.find('=');
        EXPECT_EQ(stored(line.substr(0, eq)), line.substr(eq + 1)) << "the pet saved by the first run is there";
    }
    // The card starts with the name typed in the first run: one character off its end leaves the rest.
    tap(387, 297);
    frames(7.5f);
    openNameBox();
    EXPECT_EQ(takeCalls(kHelper), "showKeyboard(0,1)");
    typeOnKeyboard(1, u"");
    EXPECT_EQ(stored("ZUB_1_NAME"), "Zo\xC3\xAB");
}
