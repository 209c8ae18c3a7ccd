#pragma once
// Runs actions together; lasts as long as the longest. A spawn of one action works like that action.
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine {

class Spawn : public ActionInterval {
public:
    // Null when the list is empty or holds a null action.
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest> static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        static_assert((std::is_convertible_v<Rest, FiniteTimeAction*> && ...), "spawn parts are actions");
        return createWithVector({first, static_cast<FiniteTimeAction*>(rest)...});
    }

    Spawn* clone() const override;
    // Sets the duration, scaling every part's duration by the same factor.
    void setDuration(float duration) override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    Spawn() = default;

    struct Part {
        RefPtr<FiniteTimeAction> action;
        bool running = false; // started and not yet finished
    };
    std::vector<Part> parts_;
    bool updating_ = false;
    bool stopPending_ = false;
};

} // namespace engine
