#pragma once
// What a particle system emits: how many, for how long, and how each particle starts and
// ends (life, direction, speed, size, colour), each with a variance: a value v with
// variance w is drawn evenly from [v - w, v + w]. Colours are 0..1 per channel.

#include "stage/base/Color.h"
#include "stage/base/Geometry.h"

namespace stage {

struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr bool operator==(const Color4F&) const = default;
};

struct ParticleConfig {
    int totalParticles = 100;   // alive at once, at most
    float duration = -1.0f;     // seconds of emission; below 0: for ever
    float emissionRate = 0.0f;  // per second; 0: totalParticles over the duration
    float life = 1.0f, lifeVar = 0.0f;
    float angle = 90.0f, angleVar = 0.0f;  // degrees, counter-clockwise from +x
    float speed = 50.0f, speedVar = 0.0f;
    Vec2 gravity;
    Vec2 positionVar;  // spawn spread around the emitter
    float startSize = 10.0f, startSizeVar = 0.0f;
    float endSize = -1.0f, endSizeVar = 0.0f;  // endSize below 0: keep the start size
    Color4F startColor, startColorVar{0, 0, 0, 0};
    Color4F endColor{1, 1, 1, 0}, endColorVar{0, 0, 0, 0};
    BlendFunc blend = BlendFunc::additive();

    // A short burst flying out in every direction and fading: `count` particles.
    static ParticleConfig explosion(int count);
};

inline ParticleConfig ParticleConfig::explosion(int count) {
    ParticleConfig c;
    c.totalParticles = count;
    c.duration = 0.1f;
    c.life = 1.5f;
    c.lifeVar = 0.5f;
    c.angle = 90.0f;
    c.angleVar = 360.0f;
    c.speed = 120.0f;
    c.speedVar = 60.0f;
    c.startSize = 14.0f;
    c.startSizeVar = 8.0f;
    c.endSize = 4.0f;
    c.endSizeVar = 2.0f;
    c.startColor = {1.0f, 0.85f, 0.3f, 1.0f};
    c.startColorVar = {0.0f, 0.15f, 0.3f, 0.0f};
    c.endColor = {1.0f, 0.3f, 0.1f, 0.0f};
    c.endColorVar = {0.0f, 0.1f, 0.1f, 0.0f};
    return c;
}

}  // namespace stage
