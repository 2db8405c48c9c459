#pragma once
// Easing wrappers: run an interval action along an easing curve (see Easing.h).
#include <engine/ActionInterval.h>
#include <engine/Easing.h>

namespace engine {

// Holds the inner action and feeds it eased progress; same duration as the inner action.
// reverse() eases the reversed inner action with the mirrored curve (null when the inner action
// has no reverse).
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* inner() const { return inner_.get(); }
    ActionEase* copy() const override = 0;
    ActionEase* reverse() const override = 0;
    // The curve: eased progress for progress t.
    virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(ActionInterval* inner) : ActionInterval(inner->duration()), inner_(inner) {}
    Ptr<ActionInterval> inner_;
};

// Easing: pulls back, then moves.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action);
    float ease(float t) const override { return easing::backIn(t); }
    EaseBackIn* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: overshoots, then settles.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override { return easing::backOut(t); }
    EaseBackOut* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: back easing at both ends.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    float ease(float t) const override { return easing::backInOut(t); }
    EaseBackInOut* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: bounces at the start.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action);
    float ease(float t) const override { return easing::bounceIn(t); }
    EaseBounceIn* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: bounces at the end.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override { return easing::bounceOut(t); }
    EaseBounceOut* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: bounces at both ends.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action);
    float ease(float t) const override { return easing::bounceInOut(t); }
    EaseBounceInOut* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: starts slowly along a quarter sine.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override { return easing::sineIn(t); }
    EaseSineIn* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: ends slowly along a quarter sine.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override { return easing::sineOut(t); }
    EaseSineOut* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: slow at both ends along a half cosine.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    float ease(float t) const override { return easing::sineInOut(t); }
    EaseSineInOut* copy() const override { return withTag(create(inner_->copy())); }
    ActionEase* reverse() const override;

private:
    using ActionEase::ActionEase;
};

// Easing: t^rate; reverse: rate 1/rate (the classic rule).
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override { return easing::rateIn(t, rate_); }
    EaseIn* copy() const override { return withTag(create(inner_->copy(), rate_)); }
    ActionEase* reverse() const override;
    float rate() const { return rate_; }

private:
    EaseIn(ActionInterval* action, float r) : ActionEase(action), rate_(r) {}
    float rate_;
};

// Easing: t^(1/rate); reverse: rate 1/rate.
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override { return easing::rateOut(t, rate_); }
    EaseOut* copy() const override { return withTag(create(inner_->copy(), rate_)); }
    ActionEase* reverse() const override;
    float rate() const { return rate_; }

private:
    EaseOut(ActionInterval* action, float r) : ActionEase(action), rate_(r) {}
    float rate_;
};

// Easing: t^rate mirrored about the middle; reverse: same rate.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override { return easing::rateInOut(t, rate_); }
    EaseInOut* copy() const override { return withTag(create(inner_->copy(), rate_)); }
    ActionEase* reverse() const override;
    float rate() const { return rate_; }

private:
    EaseInOut(ActionInterval* action, float r) : ActionEase(action), rate_(r) {}
    float rate_;
};

// Easing: a spring that winds up.
class EaseElasticIn : public ActionEase {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = easing::kElasticPeriod);
    float ease(float t) const override { return easing::elasticIn(t, rate_); }
    EaseElasticIn* copy() const override { return withTag(create(inner_->copy(), rate_)); }
    ActionEase* reverse() const override;
    float period() const { return rate_; }

private:
    EaseElasticIn(ActionInterval* action, float r) : ActionEase(action), rate_(r) {}
    float rate_;
};

// Easing: a spring that settles.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = easing::kElasticPeriod);
    float ease(float t) const override { return easing::elasticOut(t, rate_); }
    EaseElasticOut* copy() const override { return withTag(create(inner_->copy(), rate_)); }
    ActionEase* reverse() const override;
    float period() const { return rate_; }

private:
    EaseElasticOut(ActionInterval* action, float r) : ActionEase(action), rate_(r) {}
    float rate_;
};

// Easing: a spring at both ends.
class EaseElasticInOut : public ActionEase {
public:
    static EaseElasticInOut* create(ActionInterval* action, float period = easing::kElasticPeriod);
    float ease(float t) const override { return easing::elasticInOut(t, rate_); }
    EaseElasticInOut* copy() const override { return withTag(create(inner_->copy(), rate_)); }
    ActionEase* reverse() const override;
    float period() const { return rate_; }

private:
    EaseElasticInOut(ActionInterval* action, float r) : ActionEase(action), rate_(r) {}
    float rate_;
};

} // namespace engine
