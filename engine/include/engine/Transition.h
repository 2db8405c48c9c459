#pragma once
// Timed scene changes: a scene that shows the outgoing and the incoming scene for a while and
// then replaces itself by the incoming one.
#include <engine/Color.h>
#include <engine/Scene.h>

namespace engine {

class ColorLayer;

// Run it like any scene (replaceScene, or pushScene): the scene running when it was created is
// the outgoing one. The incoming scene enters at once (its timers run during the change) but gets
// no touches until the change is over; the outgoing one is frozen as it was. When the duration has
// passed the transition replaces itself by the incoming scene, which is not entered a second time.
// The look is made of the two scenes' node properties, which are reset at the end.
class Transition : public Scene {
public:
    bool initWithDuration(float duration, Scene* incoming);
    float duration() const { return duration_; }
    Scene* inScene() const { return in_.get(); }
    Scene* outScene() const { return out_.get(); }
    // 0 at the start, 1 at the end.
    float progress() const;
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    // Draws the two scenes in look order, then the transition's own children (a fade's colour).
    void visit(Renderer& renderer, const Affine& parentWorld) override;

protected:
    // Sets the look at progress t in [0, 1].
    virtual void apply(float t) = 0;
    // Whether the incoming scene is drawn above the outgoing one.
    virtual bool incomingOnTop() const { return true; }

private:
    void finish();
    Ptr<Scene> in_, out_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
};

// The number of a transition in the game's table (0..33); any other number gives null.
Transition* makeTransition(int number, float duration, Scene* scene);

// --- Fades -------------------------------------------------------------------------------------

// The outgoing scene fades out over the incoming one.
class TransitionCrossFade : public Transition {
public:
    static TransitionCrossFade* create(float duration, Scene* scene);
protected:
    void apply(float t) override;
    bool incomingOnTop() const override { return false; }
};

// Fades out to a colour (black by default), then in from it.
class TransitionFade : public Transition {
public:
    static TransitionFade* create(float duration, Scene* scene, Color3B color = kBlack);
    explicit TransitionFade(Color3B color = kBlack) : color_(color) {}
    void onEnter() override;
protected:
    void apply(float t) override;
private:
    Color3B color_;
    ColorLayer* cover_ = nullptr;   // a child: owned by the tree
};

// Tile, page and progress kinds: shown as a cross fade of the same duration.
#define ENGINE_CROSS_FADE_KIND(Name) \
    class Name : public TransitionCrossFade { \
    public: \
        static Name* create(float duration, Scene* scene); \
    };
ENGINE_CROSS_FADE_KIND(TransitionFadeBL)            // tiles toward the bottom left
ENGINE_CROSS_FADE_KIND(TransitionFadeDown)          // rows downward
ENGINE_CROSS_FADE_KIND(TransitionFadeTR)            // tiles toward the top right
ENGINE_CROSS_FADE_KIND(TransitionFadeUp)            // rows upward
ENGINE_CROSS_FADE_KIND(TransitionPageTurn)          // page turned forward
ENGINE_CROSS_FADE_KIND(TransitionProgressRadial)    // radial wipe
ENGINE_CROSS_FADE_KIND(TransitionProgressRadialCCW)
ENGINE_CROSS_FADE_KIND(TransitionProgressRadialCW)
ENGINE_CROSS_FADE_KIND(TransitionProgressHorizontal)
ENGINE_CROSS_FADE_KIND(TransitionProgressVertical)
ENGINE_CROSS_FADE_KIND(TransitionProgressInOut)
ENGINE_CROSS_FADE_KIND(TransitionProgressOutIn)
ENGINE_CROSS_FADE_KIND(TransitionSplitCols)
ENGINE_CROSS_FADE_KIND(TransitionSplitRows)
ENGINE_CROSS_FADE_KIND(TransitionTurnOffTiles)
#undef ENGINE_CROSS_FADE_KIND

// --- Moves and slides --------------------------------------------------------------------------

enum class Edge { Left, Right, Top, Bottom };

// The incoming scene moves in from an edge over the outgoing one.
class TransitionMoveIn : public Transition {
public:
    explicit TransitionMoveIn(Edge from) : from_(from) {}
protected:
    void apply(float t) override;
    // Where the incoming scene starts, relative to its place.
    Vec2 offscreen() const;
private:
    Edge from_;
};

// The incoming scene pushes the outgoing one out through the opposite edge.
class TransitionSlideIn : public TransitionMoveIn {
public:
    using TransitionMoveIn::TransitionMoveIn;
protected:
    void apply(float t) override;
};

class TransitionMoveInB : public TransitionMoveIn { public: TransitionMoveInB() : TransitionMoveIn(Edge::Bottom) {} static TransitionMoveInB* create(float duration, Scene* scene); };
class TransitionMoveInL : public TransitionMoveIn { public: TransitionMoveInL() : TransitionMoveIn(Edge::Left) {} static TransitionMoveInL* create(float duration, Scene* scene); };
class TransitionMoveInR : public TransitionMoveIn { public: TransitionMoveInR() : TransitionMoveIn(Edge::Right) {} static TransitionMoveInR* create(float duration, Scene* scene); };
class TransitionMoveInT : public TransitionMoveIn { public: TransitionMoveInT() : TransitionMoveIn(Edge::Top) {} static TransitionMoveInT* create(float duration, Scene* scene); };
class TransitionSlideInB : public TransitionSlideIn { public: TransitionSlideInB() : TransitionSlideIn(Edge::Bottom) {} static TransitionSlideInB* create(float duration, Scene* scene); };
class TransitionSlideInL : public TransitionSlideIn { public: TransitionSlideInL() : TransitionSlideIn(Edge::Left) {} static TransitionSlideInL* create(float duration, Scene* scene); };
class TransitionSlideInR : public TransitionSlideIn { public: TransitionSlideInR() : TransitionSlideIn(Edge::Right) {} static TransitionSlideInR* create(float duration, Scene* scene); };
class TransitionSlideInT : public TransitionSlideIn { public: TransitionSlideInT() : TransitionSlideIn(Edge::Top) {} static TransitionSlideInT* create(float duration, Scene* scene); };

// --- Flips (the scenes' cameras turn) -------------------------------------------------------------

enum class FlipAxis { Horizontal, Vertical, Angular };

// The outgoing scene turns away during the first half, the incoming one turns in during the second;
// with zoom both also shrink toward half size at the middle.
class TransitionFlip : public Transition {
public:
    TransitionFlip(FlipAxis axis, bool zoom) : axis_(axis), zoom_(zoom) {}
protected:
    void apply(float t) override;
private:
    FlipAxis axis_;
    bool zoom_;
};

class TransitionFlipX : public TransitionFlip { public: TransitionFlipX() : TransitionFlip(FlipAxis::Horizontal, false) {} static TransitionFlipX* create(float duration, Scene* scene); };
class TransitionFlipY : public TransitionFlip { public: TransitionFlipY() : TransitionFlip(FlipAxis::Vertical, false) {} static TransitionFlipY* create(float duration, Scene* scene); };
class TransitionFlipAngular : public TransitionFlip { public: TransitionFlipAngular() : TransitionFlip(FlipAxis::Angular, false) {} static TransitionFlipAngular* create(float duration, Scene* scene); };
class TransitionZoomFlipX : public TransitionFlip { public: TransitionZoomFlipX() : TransitionFlip(FlipAxis::Horizontal, true) {} static TransitionZoomFlipX* create(float duration, Scene* scene); };
class TransitionZoomFlipY : public TransitionFlip { public: TransitionZoomFlipY() : TransitionFlip(FlipAxis::Vertical, true) {} static TransitionZoomFlipY* create(float duration, Scene* scene); };
class TransitionZoomFlipAngular : public TransitionFlip { public: TransitionZoomFlipAngular() : TransitionFlip(FlipAxis::Angular, true) {} static TransitionZoomFlipAngular* create(float duration, Scene* scene); };

// --- Zooms -------------------------------------------------------------------------------------

// The outgoing scene shrinks to half and jumps out left; the incoming one jumps in and grows.
class TransitionJumpZoom : public Transition {
public:
    static TransitionJumpZoom* create(float duration, Scene* scene);
protected:
    void apply(float t) override;
};

// The outgoing scene spins away to nothing, then the incoming one spins back to full size.
class TransitionRotoZoom : public Transition {
public:
    static TransitionRotoZoom* create(float duration, Scene* scene);
protected:
    void apply(float t) override;
};

// The outgoing scene shrinks while the incoming one grows over it.
class TransitionShrinkGrow : public Transition {
public:
    static TransitionShrinkGrow* create(float duration, Scene* scene);
protected:
    void apply(float t) override;
};

} // namespace engine
