#pragma once
// Shows part of a sprite's picture by a percentage (0..100): radial (a sweep from twelve o'clock,
// clockwise unless reversed, around the midpoint) or bar (growing from the midpoint along the axes whose
// change rate is 1; an axis with rate 0 stays whole). Content size is the sprite's; anchor the centre.
// Children are drawn as for any node.
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

struct SpriteCommand;

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    virtual bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }
    void setType(Type type) { type_ = type; }
    Type getType() const { return type_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }
    // In the picture's unit square, (0,0) lower left.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const override;

protected:
    ProgressTimer();
    void drawBar(Renderer& renderer, const AffineTransform& nodeToWorld, const SpriteCommand& whole);
    void drawRadial(Renderer& renderer, const AffineTransform& nodeToWorld, const SpriteCommand& whole);

    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

} // namespace engine
