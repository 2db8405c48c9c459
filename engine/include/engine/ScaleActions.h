#pragma once
// Scaling over time, uniform or per axis.
#include <engine/ActionInterval.h>

namespace engine {

// Scales from the node's scale when it starts to the given scale. No reverse.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* copy() const override { return withTag(create(duration_, endX_, endY_)); }

protected:
    ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), endX_(sx), endY_(sy) {}
    float endX_, endY_;
    float startX_ = 1, startY_ = 1;
};

// Multiplies the node's scale by the factors; reverse: the inverse factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* copy() const override { return withTag(create(duration_, byX_, byY_)); }
    ScaleBy* reverse() const override { return create(duration_, 1 / byX_, 1 / byY_); }

private:
    ScaleBy(float duration, float sx, float sy) : ScaleTo(duration, sx, sy), byX_(sx), byY_(sy) {}
    float byX_, byY_;
};

} // namespace engine
