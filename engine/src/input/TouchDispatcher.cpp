#include <engine/TouchDispatcher.h>

#include <algorithm>

namespace engine {
namespace {

// Entries are private to the dispatcher; these helpers only see them through deduction.

template <class E> bool before(const E& a, const E& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.order > b.order;
}

template <class E> void sortEntries(std::vector<E>& list) {
    std::stable_sort(list.begin(), list.end(), [](const E& a, const E& b) { return before(a, b); });
}

template <class E> void releaseClaims(E& e) {
    for (Touch* t : e.claimed) t->release();
    e.claimed.clear();
}

template <class E> E* findLive(std::vector<E>& list, const TouchDelegate* h) {
    for (E& e : list)
        if (!e.removed && e.handler == h) return &e;
    return nullptr;
}

// Claims are matched by touch id, so a platform may hand over a fresh Touch object per event.
template <class E> auto findClaim(E& e, const Touch* t) {
    return std::find_if(e.claimed.begin(), e.claimed.end(), [t](const Touch* c) { return c->id() == t->id(); });
}

// Puts the entry into `mine` (or updates the handler's existing entry, keeping its claims and order)
// and takes the handler out of `other`, the list of the other kind.
template <class E> void place(std::vector<E>& mine, std::vector<E>& other, E e) {
    other.erase(std::remove_if(other.begin(), other.end(),
                               [&](E& o) {
                                   if (o.removed || o.handler != e.handler) return false;
                                   releaseClaims(o);
                                   return true;
                               }),
                other.end());
    if (E* existing = findLive(mine, e.handler)) {
        existing->priority = e.priority;
        existing->swallows = e.swallows;
    } else {
        auto at = std::upper_bound(mine.begin(), mine.end(), e, [](const E& a, const E& b) { return before(a, b); });
        mine.insert(at, std::move(e));
        return;
    }
    sortEntries(mine);
}

} // namespace

TouchDispatcher::~TouchDispatcher() {
    for (auto* list : {&targeted_, &standard_, &toAdd_})
        for (Entry& e : *list) {
            if (e.removed) continue;
            if (e.handler->dispatcher_ == this) e.handler->dispatcher_ = nullptr;
            releaseClaims(e);
        }
}

void TouchDispatcher::addTargeted(TargetedTouchDelegate* handler, int priority, bool swallows) {
    if (!handler) return;
    TouchDelegate* base = handler;
    if (base->dispatcher_ && base->dispatcher_ != this) base->dispatcher_->remove(base);
    base->dispatcher_ = this;
    Entry e{base, handler, nullptr, priority, swallows, nextOrder_++, {}};
    if (const Entry* old = find(base)) e.order = old->order;
    if (dispatching_) {
        std::erase_if(toAdd_, [base](const Entry& p) { return p.handler == base; });
        toAdd_.push_back(std::move(e));
        return;
    }
    place(targeted_, standard_, std::move(e));
}

void TouchDispatcher::addStandard(StandardTouchDelegate* handler, int priority) {
    if (!handler) return;
    TouchDelegate* base = handler;
    if (base->dispatcher_ && base->dispatcher_ != this) base->dispatcher_->remove(base);
    base->dispatcher_ = this;
    Entry e{base, nullptr, handler, priority, false, nextOrder_++, {}};
    if (const Entry* old = find(base)) e.order = old->order;
    if (dispatching_) {
        std::erase_if(toAdd_, [base](const Entry& p) { return p.handler == base; });
        toAdd_.push_back(std::move(e));
        return;
    }
    place(standard_, targeted_, std::move(e));
}

void TouchDispatcher::remove(TouchDelegate* handler) {
    if (!handler) return;
    // A live handler (still pointing here) that owned touches hears they are cancelled, so it is
    // not left waiting for an end that will never come. A handler being destroyed has cleared its
    // pointer first and is not called.
    bool live = handler->dispatcher_ == this;
    if (live) handler->dispatcher_ = nullptr;
    std::erase_if(toAdd_, [handler](const Entry& p) { return p.handler == handler; });
    TargetedTouchDelegate* owner = nullptr;
    std::vector<Touch*> owned;
    for (auto* list : {&targeted_, &standard_}) {
        Entry* e = findLive(*list, handler);
        if (!e) continue;
        if (e->targeted && !e->claimed.empty()) {
            owner = e->targeted;
            owned = std::move(e->claimed);
            e->claimed.clear();
        }
        if (dispatching_) {
            // Stays in the list (the dispatch is walking it) but gets no further calls.
            e->removed = true;
            toRemove_.push_back(handler);
        } else {
            list->erase(list->begin() + (e - list->data()));
        }
    }
    for (Touch* t : owned) {
        if (live) owner->onTouchCancelled(t);
        t->release();
    }
}

void TouchDispatcher::removeAll() {
    std::vector<TouchDelegate*> all;
    for (auto* list : {&targeted_, &standard_, &toAdd_})
        for (const Entry& e : *list)
            if (!e.removed) all.push_back(e.handler);
    for (TouchDelegate* h : all) remove(h);
}

bool TouchDispatcher::contains(const TouchDelegate* handler) const { return find(handler) != nullptr; }

std::optional<TouchDispatcher::Registration> TouchDispatcher::registration(const TouchDelegate* handler) const {
    const Entry* e = find(handler);
    if (!e) return std::nullopt;
    return Registration{e->targeted != nullptr, e->priority, e->swallows, e->order};
}

void TouchDispatcher::setPriority(TouchDelegate* handler, int priority) {
    Entry* e = find(handler);
    if (!e) return;
    if (e->targeted) addTargeted(e->targeted, priority, e->swallows);
    else addStandard(e->standard, priority);
}

// The newest settings of a handler: a pending (re-)registration, else its live entry.
TouchDispatcher::Entry* TouchDispatcher::find(const TouchDelegate* handler) {
    for (auto it = toAdd_.rbegin(); it != toAdd_.rend(); ++it)
        if (it->handler == handler) return &*it;
    if (Entry* e = findLive(targeted_, handler)) return e;
    return findLive(standard_, handler);
}

const TouchDispatcher::Entry* TouchDispatcher::find(const TouchDelegate* handler) const {
    return const_cast<TouchDispatcher*>(this)->find(handler);
}

void TouchDispatcher::touchesBegan(const TouchSet& touches) { dispatch(touches, Phase::Began); }
void TouchDispatcher::touchesMoved(const TouchSet& touches) { dispatch(touches, Phase::Moved); }
void TouchDispatcher::touchesEnded(const TouchSet& touches) { dispatch(touches, Phase::Ended); }
void TouchDispatcher::touchesCancelled(const TouchSet& touches) { dispatch(touches, Phase::Cancelled); }

void TouchDispatcher::dispatch(const TouchSet& touches, Phase phase) {
    if (!enabled_ || touches.empty()) return;
    bool outer = dispatching_;
    dispatching_ = true;

    // Touches left for the standard handlers: those no swallowing targeted handler owns.
    TouchSet rest = touches;
    // Index loops throughout: while dispatching, the lists change only by flags, never by size.
    for (Touch* touch : touches) {
        bool swallowed = false;
        for (std::size_t i = 0; i < targeted_.size() && !swallowed; ++i) {
            Entry& e = targeted_[i];
            if (e.removed) continue;
            if (phase == Phase::Began) {
                if (!e.targeted->onTouchBegan(touch)) continue;
                if (!targeted_[i].removed) {
                    touch->retain();
                    targeted_[i].claimed.push_back(touch);
                }
                swallowed = targeted_[i].swallows;
                continue;
            }
            auto claim = findClaim(e, touch);
            if (claim == e.claimed.end()) continue;
            swallowed = e.swallows;
            if (phase == Phase::Moved) {
                e.targeted->onTouchMoved(touch);
                continue;
            }
            // The claim ends before the call, so the handler may register again from inside it.
            Touch* held = *claim;
            e.claimed.erase(claim);
            if (phase == Phase::Ended) e.targeted->onTouchEnded(touch);
            else e.targeted->onTouchCancelled(touch);
            held->release();
        }
        if (swallowed) std::erase(rest, touch);
    }

    if (!rest.empty()) {
        for (std::size_t i = 0; i < standard_.size(); ++i) {
            if (standard_[i].removed) continue;
            StandardTouchDelegate* h = standard_[i].standard;
            switch (phase) {
                case Phase::Began: h->onTouchesBegan(rest); break;
                case Phase::Moved: h->onTouchesMoved(rest); break;
                case Phase::Ended: h->onTouchesEnded(rest); break;
                case Phase::Cancelled: h->onTouchesCancelled(rest); break;
            }
        }
    }

    dispatching_ = outer;
    if (!outer) applyPending();
}

void TouchDispatcher::applyPending() {
    for (auto* list : {&targeted_, &standard_})
        std::erase_if(*list, [](const Entry& e) { return e.removed; });
    toRemove_.clear();
    std::vector<Entry> adds = std::move(toAdd_);
    toAdd_.clear();
    for (Entry& e : adds) {
        if (e.targeted) place(targeted_, standard_, std::move(e));
        else place(standard_, targeted_, std::move(e));
    }
}

} // namespace engine
