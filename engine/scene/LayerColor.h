#pragma once
// A layer filled with one colour; its opacity is the colour's alpha. Full window size unless given.
#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void addDumpFields(std::vector<std::pair<std::string, std::string>>& fields) const override;

protected:
    LayerColor() = default;
};

} // namespace engine
