#pragma once
// The director: the scene stack, the frame tick and the services every part of the engine reaches.
#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class Animation;
class AnimationCache;
class Application;
class Audio;
class Clock;
class FileSystem;
class HostBridge;
class HttpClient;
class InputDispatcher;
class MessageBridge;
class Random;
class Renderer;
class Scene;
class Scheduler;
class Settings;
class SpriteFrameCache;
class Store;
class TextureCache;
class TouchDispatcher;

enum class Projection { TwoD, ThreeD };
enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

// The one process-wide object of the engine. Its services are replaceable (tests install twins)
// and are created with safe defaults (memory store, silent audio, offline HTTP, logging host).
// Engine thread only.
class Director {
public:
    // The director of the process.
    static Director& get();
    // Tears everything down and starts a fresh director with default services (tests, restarts).
    static void reset();
    // The director if one exists (null during process teardown); for code that must not create one.
    static Director* current();

    // --- Scene stack ---------------------------------------------------------------------------
    // The first scene (nothing running yet) starts at once. Every later change is queued: one asked
    // for during a frame is applied at that frame's end, one asked for between frames (input) at the
    // start of the next frame, so a scene may replace or pop itself from its own callbacks.
    // A covered scene leaves (onExit: its timers, actions, touches and keys are held) and enters
    // again when it is on top once more. A replaced or popped scene also gets cleanup().
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // The scene on top of the stack; a queued change shows here once it has been applied.
    Scene* runningScene() const;
    std::size_t sceneCount() const { return stack_.size(); }
    // Ends the run: pops every scene.
    void end();

    // --- Frame -----------------------------------------------------------------------------
    // One frame of dt seconds: scene changes queued by input, then actions, then scheduled
    // callbacks (system, updates, timers), then scene changes queued by them, then the pool drains.
    void tick(float dt);
    // Draws the running scene when a renderer is installed (the runner calls this; headless only on demand).
    void draw();
    // The device's drawing context was re-created: the renderer uploads every texture again on
    // its next draw. Nothing of the game runs.
    void reloadGraphics();
    // The system is short of memory: the decoded pixels of pictures read from files, and the GPU
    // copies of every picture the last frame did not draw, are let go at once (each is decoded
    // and uploaded again when next drawn).
    void memoryWarning();
    // While stopped, tick() does nothing at all (no timers, no actions, no drawing).
    void startAnimation() { animating_ = true; }
    void stopAnimation() { animating_ = false; }
    bool isAnimating() const { return animating_; }
    // Holds every timer and action (the host paused the game); unlike stopAnimation, input still flows.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    unsigned long frameCount() const { return frames_; }
    double gameTime() const { return gameTime_; }

    // --- Canvas --------------------------------------------------------------------------------
    // The device surface in pixels.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(Size design, ResolutionPolicy policy);
    ResolutionPolicy resolutionPolicy() const { return policy_; }
    // The design canvas (768 x 1024 once the game has set it).
    Size winSize() const { return design_; }
    Size visibleSize() const { return design_; }
    void setProjection(Projection p) { projection_ = p; }
    Projection projection() const { return projection_; }
    // View point (pixels, y down) to design canvas (y up), and back.
    Vec2 convertToGL(Vec2 viewPoint) const;
    Vec2 convertToUI(Vec2 glPoint) const;

    // --- Services ----------------------------------------------------------------------------
    AutoreleasePool& pool() { return *pool_; }
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actionManager() { return *actions_; }
    TouchDispatcher& touchDispatcher() { return *touches_; }
    InputDispatcher& input() { return *input_; }
    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    Settings& settings() { return *settings_; }
    Store& store() { return *store_; }
    FileSystem& files() { return *files_; }
    TextureCache& textures() { return *textures_; }
    SpriteFrameCache& spriteFrames() { return *frames_cache_; }
    AnimationCache& animations() { return *animations_; }
    Audio& audio() { return *audio_; }
    HttpClient& http() { return *http_; }
    HostBridge& host() { return *host_; }
    MessageBridge& messages() { return *messages_; }
    // The application object (launch / background / foreground / open-URL); may be null.
    Application* application() const { return application_; }
    // Null when nothing is drawn (headless without a screenshot request).
    Renderer* renderer() const { return renderer_.get(); }
    // What render textures draw through: the installed renderer, else (headless) an offscreen one
    // made at the first picture and kept while the director lives. Null when none can be made.
    Renderer* pictureRenderer();

    void setClock(std::unique_ptr<Clock> c);
    void setRandom(std::unique_ptr<Random> r);
    void setSettings(std::unique_ptr<Settings> s);
    void setStore(std::unique_ptr<Store> s);
    void setFiles(std::unique_ptr<FileSystem> f);
    void setAudio(std::unique_ptr<Audio> a);
    void setHttp(std::unique_ptr<HttpClient> h);
    void setHost(std::unique_ptr<HostBridge> h);
    void setRenderer(std::unique_ptr<Renderer> r);
    // Not owned: the application object outlives the director's use of it.
    void setApplication(Application* app) { application_ = app; }

    ~Director();

private:
    Director();
    struct Pending;
    void applyPending();
    void apply(const Pending& p);
    void request(std::unique_ptr<Pending> p);
    void setNextScene(Scene* scene, bool cleanupOld);

    std::unique_ptr<AutoreleasePool> pool_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<InputDispatcher> input_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> frames_cache_;
    std::unique_ptr<AnimationCache> animations_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<HostBridge> host_;
    std::unique_ptr<MessageBridge> messages_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Renderer> pictures_;   // headless only
    Application* application_ = nullptr;

    std::vector<Scene*> stack_;            // one reference each; back() is on top
    std::vector<std::unique_ptr<Pending>> pending_;
    Scene* running_ = nullptr;             // the scene whose onEnter has run
    bool animating_ = true;
    bool paused_ = false;
    bool inTick_ = false;
    bool applying_ = false;
    unsigned long frames_ = 0;
    double gameTime_ = 0;
    Size frameSize_{768, 1024};
    Size design_{768, 1024};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
    Projection projection_ = Projection::TwoD;
};

} // namespace engine
