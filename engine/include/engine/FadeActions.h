#pragma once
// Opacity over time (0 to 255), from the node's opacity when the fade starts.
#include <engine/ActionInterval.h>
#include <cstdint>

namespace engine {

// Fades to an opacity. No reverse.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* copy() const override { return withTag(create(duration_, to_)); }

protected:
    FadeTo(float duration, std::uint8_t to) : ActionInterval(duration), to_(to) {}
    std::uint8_t to_;
    std::uint8_t from_ = 255;
};

// Fades to fully opaque from wherever it is; reverse: FadeOut.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* copy() const override { return withTag(create(duration_)); }
    FadeTo* reverse() const override;

private:
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

// Fades to fully transparent from wherever it is; reverse: FadeIn.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* copy() const override { return withTag(create(duration_)); }
    FadeTo* reverse() const override;

private:
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

} // namespace engine
