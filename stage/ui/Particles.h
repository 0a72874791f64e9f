#pragma once
// A particle emitter: textured quads born at the node's origin (with a spread), flying
// with their own speed under gravity, changing size and colour over their lives. The
// particles live in the node's space, so they move with it. Emission runs for the
// configured duration; a system that has stopped and whose last particle has died
// removes itself from its parent when auto-removal is on.
//
// The texture is shared; without one, a soft round dot made by the engine is used. Time
// runs only while the node is on screen (the node's scheduled update).

#include <cstdint>
#include <random>
#include <vector>

#include "stage/scene/Node.h"
#include "stage/ui/ParticleConfig.h"
#include "stage/render/Texture.h"

namespace stage {

class Particles : public Node {
public:
    // `texture` may be null (the engine's dot); `rect` in texture pixels, empty for all.
    static Particles* create(const ParticleConfig& config, Texture* texture = nullptr, const Rect& rect = Rect());
    static Particles* createExplosion(int count, Texture* texture = nullptr, const Rect& rect = Rect());
    virtual bool initWithConfig(const ParticleConfig& config, Texture* texture, const Rect& rect);

    // Starts emitting afresh (existing particles are cleared).
    void resetSystem();
    // Ends emission; live particles run out their lives.
    void stopSystem();
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }
    float getElapsed() const { return elapsed_; }

    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setTexture(Texture* texture, const Rect& rect = Rect());
    Texture* getTexture() const { return texture_.get(); }
    const Rect& getTextureRect() const { return rect_; }
    // Shorthands for the settings a game changes most; config() reaches the rest.
    void setDuration(float seconds) { config_.duration = seconds; }
    void setStartColor(Color4F colour, Color4F variance = {0, 0, 0, 0}) {
        config_.startColor = colour;
        config_.startColorVar = variance;
    }
    void setEndColor(Color4F colour, Color4F variance = {0, 0, 0, 0}) {
        config_.endColor = colour;
        config_.endColorVar = variance;
    }
    ParticleConfig& config() { return config_; }
    const ParticleConfig& config() const { return config_; }
    // Makes the particles' randomness repeatable.
    void setSeed(std::uint32_t seed) { random_.seed(seed); }

    void update(float dt) override;
    void draw(DrawList& list) override;
    void onEnter() override;

protected:
    Particles() = default;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Color4F color;
        Color4F colorDelta;  // per second
        float size = 0.0f;
        float sizeDelta = 0.0f;  // per second
        float life = 0.0f;       // seconds left
    };

    float spread(float value, float variance);
    void emit();
    static Texture* defaultTexture();

    ParticleConfig config_;
    Ref<Texture> texture_;
    Rect rect_;
    std::vector<Particle> particles_;
    std::minstd_rand random_{std::random_device{}()};
    float elapsed_ = 0.0f;
    float emitCounter_ = 0.0f;
    int emitted_ = 0;  // since the last reset, for a burst's remainder
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace stage
