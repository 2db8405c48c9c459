// The pet home idling in a real window, as a player leaves it: the game's own program started on
// a virtual X server (Xvfb), play clicked on the title, and once the home has settled the CPU its
// whole process uses (the software GL's threads included) over ten seconds, in cores. A first run's
// home (under the tutorial) and a returning player's. Goal: at most 0.9 of a core, half of what
// the home took before its frames stopped drawing what nobody sees. Skipped without Xvfb.
#include "BenchRun.h"

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <poll.h>
#include <signal.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

namespace {

constexpr double kSettled = 10;                  // seconds from the click until the home idles
constexpr double kMeasured = 10;                 // seconds of idling measured
constexpr double kCoresGoal = 0.9;
constexpr const char* kScreen = "1280x1200x24";  // room for the window at its full 768 x 1024

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// A child process, ended (and reaped) with the object.
class Child {
public:
    explicit Child(const std::function<void()>& exec) : pid_(fork()) {
        if (pid_ == 0) {
            exec();
            _exit(127);
        }
    }
    ~Child() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    pid_t pid() const { return pid_; }

private:
    pid_t pid_;
};

void silence() {
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
}

// A virtual X server for this process's runs, started on first use; null when none starts.
struct VirtualScreen {
    std::unique_ptr<Child> server;
    std::string display;
};

VirtualScreen* virtualScreen() {
    static std::optional<VirtualScreen> screen = []() -> std::optional<VirtualScreen> {
        int fds[2];
        if (pipe(fds) != 0) return std::nullopt;
        VirtualScreen s;
        // Xvfb picks a free display and writes its number to the pipe once it takes clients.
        s.server = std::make_unique<Child>([&] {
            close(fds[0]);
            silence();
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kScreen, "-nolisten", "tcp", nullptr);
        });
        close(fds[1]);
        pollfd ready{fds[0], POLLIN, 0};
        char number[16] = {};
        if (poll(&ready, 1, 10000) == 1 && read(fds[0], number, sizeof number - 1) > 0) s.display = ":" + std::to_string(std::atoi(number));
        close(fds[0]);
        if (s.display.empty()) return std::nullopt;
        return s;
    }();
    return screen ? &*screen : nullptr;
}

Window windowNamed(Display* x, Window under, const char* name) {
    char* found = nullptr;
    if (XFetchName(x, under, &found) && found) {
        bool same = std::strcmp(found, name) == 0;
        XFree(found);
        if (same) return under;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, under, &root, &parent, &children, &count)) return 0;
    Window hit = 0;
    for (unsigned i = 0; i < count && !hit; ++i) hit = windowNamed(x, children[i], name);
    if (children) XFree(children);
    return hit;
}

// A left click at a design point (y up) of the game's window, as the X server hands it on.
void click(Display* x, Window window, engine::Vec2 at) {
    XWindowAttributes size{};
    XGetWindowAttributes(x, window, &size);
    XEvent e{};
    e.xbutton.type = ButtonPress;
    e.xbutton.window = window;
    e.xbutton.root = DefaultRootWindow(x);
    e.xbutton.x = int(at.x * float(size.width) / 768);
    e.xbutton.y = int((1024 - at.y) * float(size.height) / 1024);
    e.xbutton.button = Button1;
    e.xbutton.same_screen = True;
    // The pointer moves there first: the window takes a button where it last saw the pointer.
    XWarpPointer(x, None, window, 0, 0, 0, 0, e.xbutton.x, e.xbutton.y);
    XSendEvent(x, window, True, ButtonPressMask, &e);
    XFlush(x);
    pause(0.1);
    e.xbutton.type = ButtonRelease;
    e.xbutton.state = Button1Mask;
    XSendEvent(x, window, True, ButtonReleaseMask, &e);
    XFlush(x);
}

double cpuSecondsOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    std::size_t end = stat.rfind(')');   // the program's name may hold spaces
    if (end == std::string::npos) return 0;
    unsigned long utime = 0, stime = 0;
    // After the name: state and ten more fields, then user and system time in clock ticks.
    if (std::sscanf(stat.c_str() + end + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return 0;
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

bool logHas(const std::string& path, const char* text) {
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    return all.find(text) != std::string::npos;
}

// Arg 0: a first run's home; 1: a returning player's.
void BM_IdleHomeWindow(benchmark::State& state) {
    state.SetLabel(state.range(0) ? "returning player's room" : "first run, under the tutorial");
    VirtualScreen* screen = virtualScreen();
    if (!screen) {
        state.SkipWithError("no Xvfb to open the window on (apt-get install xvfb)");
        return;
    }
    double cores = 0;
    std::string failure;
    for (auto _ : state) {
        std::string dir = (std::filesystem::temp_directory_path() / "bench-window-XXXXXX").string();
        if (!mkdtemp(dir.data())) {
            failure = "cannot make a data folder";
            break;
        }
        if (state.range(0)) {
            // The store the window opens, written by a headless session on the same folder.
            runner::SessionConfig config;
            config.dataDir = dir;
            config.assetRoots.push_back(runner::placeholderPackDir());
            bench::QuietOutput quiet;
            runner::Session session(config);
            bench::seedReturningPlayer();
            session.launch();
            session.frame(bench::kFrame);
        }
        {
            Child game([&] {
                silence();
                setenv("DISPLAY", screen->display.c_str(), 1);
                unsetenv("LP_NUM_THREADS");   // the software GL on as many threads as a player's would
                execl(MYVUM_GAME, MYVUM_GAME, "--data-dir", dir.c_str(), nullptr);
            });
            Display* x = XOpenDisplay(screen->display.c_str());
            Window window = 0;
            for (int i = 0; x && !window && i < 150; ++i, pause(0.1)) window = windowNamed(x, DefaultRootWindow(x), "My Vum");
            if (window) {
                pause(bench::kTitleIntro);
                click(x, window, bench::kPlayButton);
                pause(kSettled);
                double before = cpuSecondsOf(game.pid());
                pause(kMeasured);
                cores = (cpuSecondsOf(game.pid()) - before) / kMeasured;
            }
            if (x) XCloseDisplay(x);
            if (!window) failure = "the game's window did not open";
        }
        // Read once the game has ended and its log is complete.
        if (failure.empty() && !logHas(dir + "/myvum.log", "screen view ZubPlayarea")) failure = "the pet home did not open";
        std::filesystem::remove_all(dir);
        if (!failure.empty()) break;
    }
    if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    state.counters["cores"] = cores;
    state.counters["cores_goal"] = kCoresGoal;
}
BENCHMARK(BM_IdleHomeWindow)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
