#pragma once
// Rotation over time, in degrees clockwise.
#include <engine/ActionInterval.h>

namespace engine {

// Turns to an angle the short way: the start angle is first brought into (-360, 360), then the
// turn is taken within [-180, 180]. The end angle may differ from the one asked by whole turns.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* copy() const override { return withTag(create(duration_, to_)); }

private:
    RotateTo(float duration, float degrees) : ActionInterval(duration), to_(degrees) {}
    float to_;
    float start_ = 0, diff_ = 0;
};

// Turns by an angle; reverse: the opposite angle.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* copy() const override { return withTag(create(duration_, by_)); }
    RotateBy* reverse() const override { return create(duration_, -by_); }

private:
    RotateBy(float duration, float degrees) : ActionInterval(duration), by_(degrees) {}
    float by_;
    float start_ = 0;
};

} // namespace engine
