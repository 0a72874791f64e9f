/*
 * Simulates and draws a cloud of textured squares described by a ParticleConfig. initWithConfig
 * resets the system and schedules update, which first emits new particles from a running
 * fractional count and then ages and moves the live ones. draw turns those left into a single
 * triangle mesh. stopSystem ends emission only: live particles finish their lives, and a system
 * set to remove itself leaves its parent once the last one is gone.
 */
#include "stage/ui/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stage/scene/DrawList.h"
#include "stage/render/Image.h"
#include "stage/render/TextureCache.h"

namespace stage {
namespace {

constexpr const char* kDotKey = "stage:particle-dot";
constexpr int kDotSize = 32;
// A started system shows its first particle in its first frame.
constexpr float kFirstEmission = 1.0f;

// Clamps before scaling, since a value outside 0..1 would not fit a byte; 0.5 gives 127.5, rounded
// to 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Particles* Particles::create(const ParticleConfig& config, Texture* texture, const Rect& rect) {
    Ref<Particles> p = adopt(new Particles());
    if (!p->initWithConfig(config, texture, rect)) return nullptr;
    return p.autorelease();
}

Particles* Particles::createExplosion(int count, Texture* texture, const Rect& rect) {
    return create(ParticleConfig::explosion(count), texture, rect);
}

Texture* Particles::defaultTexture() {
    TextureCache& cache = TextureCache::shared();
    if (Texture* t = cache.getTexture(kDotKey)) return t;
    Image dot(kDotSize, kDotSize);
    const float r = kDotSize * 0.5f;
    for (int y = 0; y < kDotSize; ++y) {
        for (int x = 0; x < kDotSize; ++x) {
            // Distance of the pixel's centre from the middle of the dot, as a share of the radius:
            // 0 in the middle, 1 at the rim and above 1 in the corners, where the clamp below
            // makes the pixel fully transparent.
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Smooths the fade so that it has no hard edge at the middle or the rim: halfway out,
            // a = 0.5 gives 0.25 * 2 = 0.5.
            dot.set(x, y, Color4B(255, 255, 255, toByte(a * a * (3.0f - 2.0f * a))));
        }
    }
    return cache.addImage(dot, kDotKey);
}

bool Particles::initWithConfig(const ParticleConfig& config, Texture* texture, const Rect& rect) {
    if (!Node::init() || config.totalParticles < 1) return false;
    config_ = config;
    setTexture(texture ? texture : defaultTexture(), rect);
    particles_.reserve(static_cast<std::size_t>(config.totalParticles));
    resetSystem();
    scheduleUpdate();
    return true;
}

void Particles::onEnter() {
    Node::onEnter();
    // Removal with clean-up (as auto-removal does) drops the update; a system put back
    // on screen, to be restarted, needs it again.
    scheduleUpdate();
}

void Particles::setTexture(Texture* texture, const Rect& rect) {
    markRedraw();
    texture_ = texture;
    rect_ = rect;
    // A rectangle without area stands for the whole texture.
    if (texture && (rect.size.width <= 0.0f || rect.size.height <= 0.0f)) rect_ = Rect(Vec2(), texture->getContentSize());
}

void Particles::resetSystem() {
    if (!particles_.empty()) markRedraw();
    particles_.clear();
    elapsed_ = 0.0f;
    emitCounter_ = kFirstEmission;
    emitted_ = 0;
    active_ = true;
}

void Particles::stopSystem() {
    active_ = false;
    emitCounter_ = 0.0f;
}

float Particles::spread(float value, float variance) {
    if (variance == 0.0f) return value;
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    // A value of 1.5 with variance 0.5 falls between 1.0 and 2.0.
    return value + variance * unit(random_);
}

void Particles::emit() {
    Particle p;
    p.life = std::max(spread(config_.life, config_.lifeVar), 0.0f);
    // The per-second changes below divide by the life, so a particle without one is dropped here.
    // update still counts it as emitted, which keeps its loop finite.
    if (p.life <= 0.0f) return;
    p.position = Vec2(spread(0.0f, config_.positionVar.x), spread(0.0f, config_.positionVar.y));
    const float angle = spread(config_.angle, config_.angleVar) * std::numbers::pi_v<float> / 180.0f;
    const float speed = spread(config_.speed, config_.speedVar);
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    auto colour = [this](const Color4F& c, const Color4F& v) {
        return Color4F{std::clamp(spread(c.r, v.r), 0.0f, 1.0f), std::clamp(spread(c.g, v.g), 0.0f, 1.0f),
                       std::clamp(spread(c.b, v.b), 0.0f, 1.0f), std::clamp(spread(c.a, v.a), 0.0f, 1.0f)};
    };
    p.color = colour(config_.startColor, config_.startColorVar);
    const Color4F end = colour(config_.endColor, config_.endColorVar);
    // Change per second that brings the colour to its end value just as the life runs out: alpha
    // going from 1 to 0 over 2 seconds changes by -0.5.
    p.colorDelta = {(end.r - p.color.r) / p.life, (end.g - p.color.g) / p.life, (end.b - p.color.b) / p.life,
                    (end.a - p.color.a) / p.life};
    p.size = std::max(spread(config_.startSize, config_.startSizeVar), 0.0f);
    // Keeping the start size means the size already drawn for this particle, variance included, so
    // its sizeDelta is 0.
    const float endSize = config_.endSize < 0.0f ? p.size : std::max(spread(config_.endSize, config_.endSizeVar), 0.0f);
    p.sizeDelta = (endSize - p.size) / p.life;
    particles_.push_back(p);
}

void Particles::update(float dt) {
    // Live particles move every frame; an empty system shows nothing new.
    if (!particles_.empty()) markRedraw();
    if (active_) {
        elapsed_ += dt;
        // Without a set rate the whole count is spread over the duration: 100 particles over 0.1 s
        // give 1000 per second. A duration below 0 is floored to 0.001 s, a rate so high that
        // ordinary frames refill the system to its limit.
        const float rate = config_.emissionRate > 0.0f
                               ? config_.emissionRate
                               : static_cast<float>(config_.totalParticles) / std::max(config_.duration, 1e-3f);
        emitCounter_ += dt * rate;
        // A burst whose duration is over still gets its whole count out.
        const bool last = config_.duration >= 0.0f && elapsed_ >= config_.duration;
        // Replaces the running count with what is still owed. For 100 particles over 0.1 s in
        // frames of 0.05 s, the first frame emits 1 + 50 = 51 and the second the remaining 49.
        // With a set rate nothing is topped up.
        if (last && config_.emissionRate <= 0.0f) {
            emitCounter_ = static_cast<float>(std::max(config_.totalParticles - emitted_, 0));
        }
        while (emitCounter_ >= 1.0f && particles_.size() < static_cast<std::size_t>(config_.totalParticles)) {
            markRedraw();
            emit();
            ++emitted_;
            emitCounter_ -= 1.0f;
        }
        // A full system drops what it could not emit, so that no backlog bursts out when places
        // come free.
        if (particles_.size() >= static_cast<std::size_t>(config_.totalParticles)) emitCounter_ = 0.0f;
        if (last) stopSystem();
    }
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.life -= dt;
        if (p.life <= 0.0f) {
            // The last particle fills the gap, which avoids shifting the rest but changes their
            // order. The index stays put, because the particle moved here has not been aged yet
            // this frame.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.position += p.velocity * dt;
        p.velocity += config_.gravity * dt;
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                   p.color.a + p.colorDelta.a * dt};
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        ++i;
    }
    if (!active_ && particles_.empty() && autoRemove_ && getParent()) {
        // The parent may hold the last reference, so this one keeps the system alive until the
        // removal returns.
        Ref<Particles> self(this);
        removeFromParent(true);
    }
}

void Particles::draw(DrawList& list) {
    if (particles_.empty() || !texture_) return;
    const Size ts = texture_->getContentSize();
    const Rect uv(rect_.minX() / ts.width, rect_.minY() / ts.height, rect_.size.width / ts.width,
                  rect_.size.height / ts.height);
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles_.size() * 4);
    indices.reserve(particles_.size() * 6);
    for (const Particle& p : particles_) {
        const float h = p.size * 0.5f;
        const Color4B c(toByte(p.color.r), toByte(p.color.g), toByte(p.color.b), toByte(p.color.a));
        const int base = static_cast<int>(vertices.size());
        // The lower corners take the larger v and the upper ones the smaller, because texture rows
        // count downwards while y grows upwards.
        vertices.push_back({{p.position.x - h, p.position.y - h}, {uv.minX(), uv.maxY()}, c});
        vertices.push_back({{p.position.x + h, p.position.y - h}, {uv.maxX(), uv.maxY()}, c});
        vertices.push_back({{p.position.x - h, p.position.y + h}, {uv.minX(), uv.minY()}, c});
        vertices.push_back({{p.position.x + h, p.position.y + h}, {uv.maxX(), uv.minY()}, c});
        // Two triangles share the edge between corners 1 and 2; the second particle has base 4 and
        // gives 4, 5, 6 and 6, 5, 7.
        for (int q : {0, 1, 2, 2, 1, 3}) indices.push_back(base + q);
    }
    list.drawTriangles(texture_.get(), vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()), config_.blend);
}

}  // namespace stage
