#include <engine/ActionManager.h>
#include <engine/AnimationCache.h>
#include <engine/Application.h>
#include <engine/Audio.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileSystem.h>
#include <engine/HostBridge.h>
#include <engine/HttpClient.h>
#include <engine/Input.h>
#include <engine/MessageBridge.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>
#include <engine/Settings.h>
#include <engine/SpriteFrameCache.h>
#include <engine/Store.h>
#include <engine/TextureCache.h>
#include <engine/TouchDispatcher.h>

#include <algorithm>

namespace engine {
namespace {
Director* instance = nullptr;
} // namespace

// A scene change asked for during a frame, applied at its end.
struct Director::Pending {
    enum class Kind { Run, Replace, Push, Pop, PopToRoot, End } kind;
    Ptr<Scene> scene;
};

Director& Director::get() {
    if (!instance) instance = new Director();
    return *instance;
}

Director* Director::current() { return instance; }

void Director::reset() {
    delete instance;
    instance = nullptr;
    get();
}

Director::Director()
    : pool_(std::make_unique<AutoreleasePool>()),
      scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()),
      input_(std::make_unique<InputDispatcher>()),
      clock_(std::make_unique<SystemClock>()),
      random_(std::make_unique<SystemRandom>()),
      settings_(std::make_unique<Settings>()),
      store_(std::make_unique<MemoryStore>()),
      files_(std::make_unique<FileSystem>()),
      textures_(std::make_unique<TextureCache>()),
      frames_cache_(std::make_unique<SpriteFrameCache>()),
      animations_(std::make_unique<AnimationCache>()),
      audio_(makeSilentAudio()),
      http_(makeOfflineHttpClient()),
      host_(makeLoggingHostBridge()),
      messages_(std::make_unique<MessageBridge>()) {}

Director::~Director() {
    // Scenes go first, while every service they may call on the way out still exists.
    pending_.clear();
    if (running_) {
        running_->onExitTransitionDidStart();
        running_->onExit();
        running_ = nullptr;
    }
    while (!stack_.empty()) {
        Scene* s = stack_.back();
        stack_.pop_back();
        s->cleanup();
        s->release();
    }
    pool_->drain();
    scheduler_->unscheduleEverything();
    actions_->removeAllActions();
    touches_->removeAll();
    animations_->purge();
    frames_cache_->removeAll();
    textures_->removeAll();
    pool_->drain();
    // The services, the users first; the pool, scheduler and action manager stay to the end
    // because objects freed with the others still unschedule themselves on the way out.
    renderer_.reset();
    pictures_.reset();
    messages_.reset();
    host_.reset();
    http_.reset();
    audio_.reset();
    animations_.reset();
    frames_cache_.reset();
    textures_.reset();
    files_.reset();
    store_.reset();
    settings_.reset();
    input_.reset();
    touches_.reset();
    pool_->drain();
    // Whatever is freed after this point must not reach a half-destroyed director.
    if (instance == this) instance = nullptr;
}

void Director::setClock(std::unique_ptr<Clock> c) { clock_ = std::move(c); }
void Director::setRandom(std::unique_ptr<Random> r) { random_ = std::move(r); }
void Director::setSettings(std::unique_ptr<Settings> s) { settings_ = std::move(s); }
void Director::setStore(std::unique_ptr<Store> s) { store_ = std::move(s); }
void Director::setFiles(std::unique_ptr<FileSystem> f) { files_ = std::move(f); }
void Director::setAudio(std::unique_ptr<Audio> a) { audio_ = std::move(a); }
void Director::setHttp(std::unique_ptr<HttpClient> h) { http_ = std::move(h); }
void Director::setHost(std::unique_ptr<HostBridge> h) { host_ = std::move(h); }
void Director::setRenderer(std::unique_ptr<Renderer> r) { renderer_ = std::move(r); }

Renderer* Director::pictureRenderer() {
    if (renderer_) return renderer_.get();
    // Its size does not matter: each picture draws into a target of its own.
    if (!pictures_) pictures_ = makeOffscreenRenderer(1, 1);
    return pictures_.get();
}

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    design_ = design;
    policy_ = policy;
}

Vec2 Director::convertToGL(Vec2 p) const {
    // Exact fit: each axis is stretched on its own.
    float sx = design_.width / frameSize_.width, sy = design_.height / frameSize_.height;
    return {p.x * sx, design_.height - p.y * sy};
}

Vec2 Director::convertToUI(Vec2 p) const {
    float sx = frameSize_.width / design_.width, sy = frameSize_.height / design_.height;
    return {p.x * sx, (design_.height - p.y) * sy};
}

Scene* Director::runningScene() const { return stack_.empty() ? nullptr : stack_.back(); }

void Director::runWithScene(Scene* scene) { request(std::make_unique<Pending>(Pending{Pending::Kind::Run, scene})); }
void Director::replaceScene(Scene* scene) { request(std::make_unique<Pending>(Pending{Pending::Kind::Replace, scene})); }
void Director::pushScene(Scene* scene) { request(std::make_unique<Pending>(Pending{Pending::Kind::Push, scene})); }
void Director::popScene() { request(std::make_unique<Pending>(Pending{Pending::Kind::Pop, nullptr})); }
void Director::popToRootScene() { request(std::make_unique<Pending>(Pending{Pending::Kind::PopToRoot, nullptr})); }
void Director::end() { request(std::make_unique<Pending>(Pending{Pending::Kind::End, nullptr})); }

void Director::request(std::unique_ptr<Pending> p) {
    pending_.push_back(std::move(p));
    // The very first scene starts at once (nothing can be walking a scene yet). Every other change
    // waits for the frame: a handler that replaces or pops its own scene must not free itself
    // while it is still running.
    if (!inTick_ && !applying_ && !running_ && stack_.empty()) applyPending();
}

namespace {
// The scene leaves the screen for good: it stops receiving anything and drops its timers and actions.
void retire(Scene* old, Scene*& running) {
    if (old == running) {
        old->onExitTransitionDidStart();
        old->onExit();
        running = nullptr;
    }
    old->cleanup();
    old->release();
}
} // namespace

void Director::applyPending() {
    applying_ = true;
    // Scene callbacks below may ask for further changes: they join the queue and are applied in turn.
    while (!pending_.empty()) {
        auto batch = std::move(pending_);
        pending_.clear();
        for (auto& p : batch) apply(*p);
    }
    Scene* top = runningScene();
    if (top != running_) {
        if (running_) {
            // Covered by a pushed scene: it keeps its state but stops receiving time and input.
            running_->onExitTransitionDidStart();
            running_->onExit();
        }
        running_ = top;
        if (running_) {
            // A transition has already started its incoming scene; it is not entered twice.
            if (!running_->isRunning()) running_->onEnter();
            running_->onEnterTransitionDidFinish();
        }
    }
    applying_ = false;
    // A scene's onEnter may have asked for another change; it waits for the next frame like any other.
}

void Director::apply(const Pending& p) {
    auto onStack = [&](Scene* s) { return std::find(stack_.begin(), stack_.end(), s) != stack_.end(); };
    switch (p.kind) {
    case Pending::Kind::Run:
    case Pending::Kind::Push:
        if (!p.scene || onStack(p.scene.get())) return;
        p.scene->retain();
        stack_.push_back(p.scene.get());
        return;
    case Pending::Kind::Replace:
        if (!p.scene || onStack(p.scene.get())) return;
        p.scene->retain();
        if (stack_.empty()) {
            stack_.push_back(p.scene.get());
        } else {
            Scene* old = stack_.back();
            stack_.back() = p.scene.get();
            retire(old, running_);
        }
        return;
    case Pending::Kind::Pop:
    case Pending::Kind::PopToRoot:
    case Pending::Kind::End: {
        std::size_t keep = p.kind == Pending::Kind::Pop ? (stack_.empty() ? 0 : stack_.size() - 1)
                         : p.kind == Pending::Kind::PopToRoot ? std::min<std::size_t>(1, stack_.size()) : 0;
        while (stack_.size() > keep) {
            Scene* old = stack_.back();
            stack_.pop_back();
            retire(old, running_);
        }
        return;
    }
    }
}

void Director::tick(float dt) {
    if (!animating_) return;
    inTick_ = true;
    // Changes asked for between frames (touch handlers, the back key) land before anything runs.
    applyPending();
    if (!paused_) {
        clock_->advance(dt);
        gameTime_ += dt;
        actions_->update(dt);
        scheduler_->tick(dt);
    }
    applyPending();
    inTick_ = false;
    ++frames_;
    pool_->drain();
}

void Director::draw() {
    if (animating_ && renderer_ && running_) renderer_->drawFrame(*running_);
}

void Director::reloadGraphics() {
    if (renderer_) renderer_->reloadGraphics();
}

void Director::memoryWarning() {
    if (renderer_) renderer_->releaseIdleTextures();
    textures_->releasePixels();
}

} // namespace engine
