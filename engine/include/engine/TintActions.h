#pragma once
// Node colour over time.
#include <engine/ActionInterval.h>
#include <engine/Color.h>

namespace engine {

// Tints from the node's colour when it starts to a colour. No reverse.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* copy() const override { return withTag(create(duration_, to_.r, to_.g, to_.b)); }

private:
    TintTo(float duration, Color3B to) : ActionInterval(duration), to_(to) {}
    Color3B to_, from_;
};

// Adds signed amounts to each channel (clamped to 0..255); reverse: the opposite amounts.
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, short dr, short dg, short db);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* copy() const override { return withTag(create(duration_, dr_, dg_, db_)); }
    TintBy* reverse() const override { return create(duration_, short(-dr_), short(-dg_), short(-db_)); }

private:
    TintBy(float duration, short dr, short dg, short db) : ActionInterval(duration), dr_(dr), dg_(dg), db_(db) {}
    short dr_, dg_, db_;
    Color3B from_;
};

} // namespace engine
