#pragma once
// Actions that move a ProgressTimer's percentage over time: ProgressTo from the current value,
// ProgressFromTo between two given values. On any other node they do nothing.
#include "engine/actions/Action.h"

namespace engine {

class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percentage);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressTo() = default;
    float from_ = 0;
    float to_ = 0;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    void update(float t) override;

protected:
    ProgressFromTo() = default;
    float from_ = 0;
    float to_ = 0;
};

} // namespace engine
